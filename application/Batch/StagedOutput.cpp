#include "application/Batch/StagedOutput.h"

#include "application/Basics/Translate.h"
#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a path names once its links are followed; the path itself when
// nothing is there.
QString destinationOf(const QString& target)
{
    const QString canonical = QFileInfo(target).canonicalFilePath();
    return canonical.isEmpty() ? target : canonical;
}

// Named after the target, so that the logs of two runs read the same and
// whoever finds one that a killed program left knows what it is; short enough
// for any target's name.
QString folderFor(const QString& destination)
{
    const QFileInfo file(destination);
    return file.absoluteDir().filePath(QStringLiteral(".%1.part").arg(file.fileName().left(64)));
}

// The output gets what the replaced file had: its permission bits, the set-id
// ones too, and for root, which would otherwise own it, its owner and group.
bool takeOverAccess(const struct stat& replaced, const QByteArray& output)
{
    // A change of owner clears the set-id bits: it comes first.
    if (::geteuid() == 0 && ::chown(output.constData(), replaced.st_uid, replaced.st_gid) != 0)
        return false;
    return ::chmod(output.constData(), replaced.st_mode & 07777) == 0;
}

QString cannotTakeThePlace(const QString& reason)
{
    return translate("Batch", "The output could not take the target file's place: %1").arg(reason);
}

// The rename is on the disk once the folder that holds it is. The output is in
// place by then: a folder that cannot be synced fails nothing.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

StagedOutput::StagedOutput(const QString& target)
    : m_target(target)
    , m_destination(destinationOf(target))
{
    const QString first = folderFor(m_destination);
    // Another job may be writing the same target: each takes a folder of its own.
    for (;;) {
        const QString folder = somethingAt(first) ? freeNumberedPath(first) : first;
        if (folder.isEmpty()) {
            m_problem = qt_error_string(EEXIST);
            break;
        }
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0) {
            m_folder = folder;
            m_path = QDir(folder).filePath(QFileInfo(target).fileName());
            break;
        }
        if (errno != EEXIST) {
            m_problem = qt_error_string(errno);
            break;
        }
    }
}

StagedOutput::~StagedOutput()
{
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

QString StagedOutput::problem() const
{
    if (m_problem.isEmpty())
        return QString();
    return translate("Batch", "Can't make a folder for the output beside the target file: %1").arg(m_problem);
}

QString StagedOutput::commit()
{
    const QByteArray destination = QFile::encodeName(m_destination);
    const QByteArray output = QFile::encodeName(m_path);
    struct stat replaced;
    if (::stat(destination.constData(), &replaced) == 0) {
        // A file in place of a folder, a device, a pipe or a socket breaks what uses them.
        if (!S_ISREG(replaced.st_mode))
            return cannotTakeThePlace(S_ISDIR(replaced.st_mode) ? qt_error_string(EISDIR)
                                                                : QStringLiteral("Not a regular file"));
        // Its owner took the write permission away to keep it, even from root.
        if (!(replaced.st_mode & S_IWUSR) || ::access(destination.constData(), W_OK) != 0)
            return translate("Batch", "Target file already exists and is protected from writing");
        if (!takeOverAccess(replaced, output))
            return cannotTakeThePlace(qt_error_string(errno));
    }
    // rename replaces the target in one step, which QFile::rename refuses to do.
    if (::rename(output.constData(), destination.constData()) != 0)
        return cannotTakeThePlace(qt_error_string(errno));
    syncFolder(QFileInfo(m_destination).absolutePath());
    return QString();
}
