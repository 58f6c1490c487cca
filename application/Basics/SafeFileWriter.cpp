#include "application/Basics/SafeFileWriter.h"

#include "application/Basics/TemporarySiblings.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// The file a path names once its symbolic links are followed; a loop of links
// leaves a link, which is then refused.
QFileInfo resolved(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file;
}

// A folder one may write but not read (a drop box) is opened as a path only: it
// can then be neither listed nor flushed.
FileDescriptor openFolderOf(const QFileInfo& target)
{
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const int readable = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0 || errno != EACCES)
        return FileDescriptor(readable);
    return FileDescriptor(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& path)
    : m_path(path)
{
}

SafeFileWriter::~SafeFileWriter()
{
    removeTemporary();
}

void SafeFileWriter::removeLeftovers(const QString& path)
{
    const QFileInfo target = resolved(path);
    const FileDescriptor folder = openFolderOf(target);
    if (folder)
        TemporarySiblings(folder.get(), QFile::encodeName(target.fileName())).removeLeftovers();
}

bool SafeFileWriter::open()
{
    if (!openFolder() || !checkTarget())
        return false;
    TemporarySiblings(m_folder.get(), m_target).removeLeftovers();
    if (!createTemporary())
        return false;
    // Unbuffered, so that a write fails when it is made, with its reason, and
    // not only when a buffer is flushed.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool SafeFileWriter::openFolder()
{
    const QFileInfo target = resolved(m_path);
    m_folder = openFolderOf(target);
    m_target = QFile::encodeName(target.fileName());
    return m_folder || failWithErrno();
}

bool SafeFileWriter::checkTarget()
{
    struct stat status = {};
    if (::fstatat(m_folder.get(), m_target.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || failWithErrno();
    if (S_ISDIR(status.st_mode))
        return fail(qt_error_string(EISDIR));
    if (S_ISLNK(status.st_mode))
        return fail(qt_error_string(ELOOP));
    // A file in place of a device, a pipe or a socket breaks what uses them.
    if (!S_ISREG(status.st_mode))
        return fail(QStringLiteral("Not a regular file"));
    if (::faccessat(m_folder.get(), m_target.constData(), W_OK, AT_EACCESS) != 0)
        return failWithErrno();
    m_replaced = Replaced{status.st_mode, status.st_uid, status.st_gid};
    return true;
}

bool SafeFileWriter::createTemporary()
{
    // Private until it replaces a file whose permissions it then takes.
    const mode_t mode = m_replaced ? 0600 : 0666;
    m_file.reset(::openat(m_folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (m_file) {
        ::flock(m_file.get(), LOCK_EX);
        return true;
    }
    // Network and FUSE file systems offer no anonymous file.
    m_file = TemporarySiblings(m_folder.get(), m_target).create(mode, &m_temporary);
    return m_file || failWithErrno();
}

qint64 SafeFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 SafeFileWriter::writeData(const char* data, qint64 length)
{
    if (m_writeFailed)
        return -1;
    for (qint64 done = 0; done < length;) {
        const ssize_t written = ::write(m_file.get(), data + done, size_t(length - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing reports no error; the reason is most likely a full disk.
            if (written == 0)
                errno = ENOSPC;
            m_writeFailed = true;
            failWithErrno();
            return -1;
        }
        done += written;
    }
    return length;
}

bool SafeFileWriter::commit()
{
    if (!isOpen())
        return false;
    close();
    if (m_writeFailed)
        return discard();
    if (!keepPermissions() || ::fsync(m_file.get()) != 0)
        return abandon();
    if (m_temporary.isEmpty() && !TemporarySiblings(m_folder.get(), m_target).link(m_file.get(), &m_temporary))
        return abandon();
    return putInPlace();
}

bool SafeFileWriter::keepPermissions()
{
    if (!m_replaced)
        return true;
    // The owner first: a change of owner drops the set-user-id and set-group-id bits.
    if (::geteuid() == 0 && ::fchown(m_file.get(), m_replaced->owner, m_replaced->group) != 0)
        return false;
    return ::fchmod(m_file.get(), m_replaced->mode & 07777) == 0;
}

bool SafeFileWriter::putInPlace()
{
    if (::renameat(m_folder.get(), m_temporary.constData(), m_folder.get(), m_target.constData()) != 0)
        return abandon();
    m_temporary.clear();
    m_file.reset();
    return flushFolder();
}

bool SafeFileWriter::flushFolder()
{
    // The rename reaches the disk with the folder. A file system that cannot
    // flush a folder says EINVAL, a folder opened as a path only EBADF.
    if (::fsync(m_folder.get()) == 0 || errno == EINVAL || errno == EBADF)
        return true;
    return failWithErrno();
}

QString SafeFileWriter::replaceWith(const QString& path, const QString& finished)
{
    SafeFileWriter writer(path);
    const QByteArray from = QFile::encodeName(finished);
    writer.m_file.reset(::open(from.constData(), O_RDONLY | O_CLOEXEC));
    if (!writer.m_file)
        return qt_error_string(errno);
    if (!writer.openFolder() || !writer.checkTarget())
        return writer.errorString();
    if (!writer.keepPermissions() || ::fsync(writer.m_file.get()) != 0 ||
        ::renameat(AT_FDCWD, from.constData(), writer.m_folder.get(), writer.m_target.constData()) != 0)
        return qt_error_string(errno);
    return writer.flushFolder() ? QString() : writer.errorString();
}

bool SafeFileWriter::fail(const QString& reason)
{
    setErrorString(reason);
    return false;
}

bool SafeFileWriter::failWithErrno()
{
    return fail(qt_error_string(errno));
}

bool SafeFileWriter::abandon()
{
    failWithErrno();
    return discard();
}

bool SafeFileWriter::discard()
{
    removeTemporary();
    m_file.reset();
    return false;
}

void SafeFileWriter::removeTemporary()
{
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder.get(), m_temporary.constData(), 0);
    m_temporary.clear();
}

} // namespace aux
