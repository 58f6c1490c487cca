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

// Named after the target, so that the logs of two runs read the same and
// whoever finds one that a killed program left knows what it is; short enough
// for any target's name.
QString folderFor(const QString& target)
{
    const QFileInfo file(target);
    return file.absoluteDir().filePath(QStringLiteral(".%1.part").arg(file.fileName().left(64)));
}

// A file its owner may not write is protected, even from a job with the
// rights to replace it anyway.
bool isProtected(const QFileInfo& target)
{
    return target.isFile() && !(target.isWritable() && target.permission(QFileDevice::WriteOwner));
}

// The output gets what the replaced file had: its permission bits, the set-id
// ones too, and for root, which would otherwise own it, its owner and group.
bool takeOverAccess(const QByteArray& replaced, const QByteArray& output)
{
    struct stat status;
    if (::stat(replaced.constData(), &status) != 0)
        return false;
    // A change of owner clears the set-id bits: it comes first.
    if (::geteuid() == 0 && ::chown(output.constData(), status.st_uid, status.st_gid) != 0)
        return false;
    return ::chmod(output.constData(), status.st_mode & 07777) == 0;
}

// The rename is on the disk once the folder that holds it is; a file system
// that cannot sync a folder has nothing more to offer.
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
{
    const QString first = folderFor(target);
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
    const QFileInfo target(m_target);
    if (isProtected(target))
        return translate("Batch", "Target file already exists and is protected from writing");
    const QByteArray targetName = QFile::encodeName(m_target);
    const QByteArray outputName = QFile::encodeName(m_path);
    // rename replaces the target in one step, which QFile::rename refuses to do.
    if ((target.isFile() && !takeOverAccess(targetName, outputName)) ||
        ::rename(outputName.constData(), targetName.constData()) != 0) {
        return translate("Batch", "The output could not take the target file's place: %1").arg(qt_error_string(errno));
    }
    syncFolder(target.absolutePath());
    return QString();
}
