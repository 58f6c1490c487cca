#include "application/Batch/StagedOutput.h"

#include "application/Basics/SafeFileWriter.h"
#include "application/Basics/Translate.h"
#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// The file a path names once its links are followed; the path itself when
// nothing is there.
QString destinationOf(const QString& target)
{
    const QString canonical = QFileInfo(target).canonicalFilePath();
    return canonical.isEmpty() ? target : canonical;
}

// Named after the target, so that the logs of two runs read the same and
// whoever finds one knows what it is; short enough for any target's name.
QString folderFor(const QString& destination)
{
    const QFileInfo file(destination);
    return file.absoluteDir().filePath(QStringLiteral(".%1.part").arg(file.fileName().left(64)));
}

aux::FileDescriptor openFolder(const QString& folder)
{
    return aux::FileDescriptor(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool isGone(const aux::FileDescriptor& folder)
{
    struct stat status = {};
    return ::fstat(folder.get(), &status) != 0 || status.st_nlink == 0;
}

// Removes the folders of the target that the jobs of a killed program left.
void removeAbandonedFolders(const QString& first)
{
    const QFileInfo folder(first);
    const QRegularExpression ownName(QStringLiteral("^%1( \\d+)?\\.%2$")
                                         .arg(QRegularExpression::escape(folder.completeBaseName()), folder.suffix()));
    const QDir parent = folder.absoluteDir();
    for (const QString& name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!ownName.match(name).hasMatch())
            continue;
        const QString path = parent.filePath(name);
        const aux::FileDescriptor abandoned = openFolder(path);
        if (abandoned && ::flock(abandoned.get(), LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
    }
}

QString cannotTakeThePlace(const QString& reason)
{
    return translate("Batch", "The output could not take the target file's place: %1").arg(reason);
}

} // namespace

StagedOutput::StagedOutput(const QString& target)
    : m_target(target)
{
    const QString first = folderFor(destinationOf(target));
    removeAbandonedFolders(first);
    // Another job may be writing the same target: each takes a folder of its own.
    for (;;) {
        const QString folder = somethingAt(first) ? freeNumberedPath(first) : first;
        if (folder.isEmpty()) {
            m_problem = qt_error_string(EEXIST);
            break;
        }
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            m_problem = qt_error_string(errno);
            break;
        }
        m_lock = openFolder(folder);
        if (!m_lock) {
            m_problem = qt_error_string(errno);
            ::rmdir(QFile::encodeName(folder).constData());
            break;
        }
        // Locked while the job holds it, so that a later job of the target tells
        // a folder a killed program left from one in use. A file system without
        // locks leaves it unlocked, and then no job takes it for abandoned.
        ::flock(m_lock.get(), LOCK_EX);
        // Another job may have taken it for abandoned before it was locked.
        if (isGone(m_lock))
            continue;
        m_folder = folder;
        m_path = QDir(folder).filePath(QFileInfo(target).fileName());
        break;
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
    // Its owner took the write permission away to keep it, even from root.
    const QFileInfo replaced(m_target);
    if (replaced.isFile() && !replaced.permission(QFileDevice::WriteOwner))
        return translate("Batch", "Target file already exists and is protected from writing");
    const QString reason = aux::SafeFileWriter::replaceWith(m_target, m_path);
    return reason.isEmpty() ? QString() : cannotTakeThePlace(reason);
}
