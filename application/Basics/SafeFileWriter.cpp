#include "application/Basics/SafeFileWriter.h"

#include "application/Basics/MoveWithoutReplacing.h"
#include "application/Basics/TemporarySiblings.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// An anonymous file is named through /proc/self/fd, which a chroot or a
// sandbox may lack.
bool anonymousFilesCanBeNamed()
{
    static const bool named = ::access("/proc/self/fd", X_OK) == 0;
    return named;
}

bool keepPermissions(int file, const std::optional<WriteTarget::Replaced>& replaced)
{
    if (!replaced)
        return true;
    // The owner first: a change of owner drops the set-user-id and set-group-id bits.
    if (::geteuid() == 0 && ::fchown(file, replaced->owner, replaced->group) != 0)
        return false;
    return ::fchmod(file, replaced->mode & 07777) == 0;
}

// The rename reaches the disk with the folder. A file system that cannot flush
// a folder says EINVAL, a folder opened as a path only EBADF.
bool flushFolder(int folder)
{
    return ::fsync(folder) == 0 || errno == EINVAL || errno == EBADF;
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& path)
    : m_target(path)
{
}

SafeFileWriter::~SafeFileWriter()
{
    removeTemporary();
}

void SafeFileWriter::removeLeftovers(const QString& path)
{
    const WriteTarget target(path);
    if (target.folder() >= 0)
        TemporarySiblings(target.folder(), target.name()).removeLeftovers();
}

bool SafeFileWriter::open()
{
    if (m_target.problem() != aux::FileProblem::None)
        return fail(m_target.reason());
    TemporarySiblings(m_target.folder(), m_target.name()).removeLeftovers();
    if (!createTemporary())
        return false;
    // Unbuffered, so that a write fails when it is made, with its reason, and
    // not only when a buffer is flushed.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool SafeFileWriter::createTemporary()
{
    // Private until it replaces a file whose permissions it then takes.
    const mode_t mode = m_target.replaced() ? 0600 : 0666;
    if (anonymousFilesCanBeNamed()) {
        m_file.reset(::openat(m_target.folder(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (m_file) {
            lockFile(m_file.get(), LOCK_EX);
            return true;
        }
    }
    // Network and FUSE file systems offer no anonymous file.
    m_file = TemporarySiblings(m_target.folder(), m_target.name()).create(mode, &m_temporary);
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
    if (!keepPermissions(m_file.get(), m_target.replaced()) || ::fsync(m_file.get()) != 0)
        return abandon();
    if (m_temporary.isEmpty() &&
        !TemporarySiblings(m_target.folder(), m_target.name()).link(m_file.get(), &m_temporary))
        return abandon();
    return putInPlace();
}

bool SafeFileWriter::putInPlace()
{
    const int folder = m_target.folder();
    if (::renameat(folder, m_temporary.constData(), folder, m_target.name().constData()) != 0)
        return abandon();
    m_temporary.clear();
    m_file.reset();
    return flushFolder(folder) || failWithErrno();
}

SafeFileWriter::Replacement SafeFileWriter::replaceWith(const WriteTarget& target, int folder,
                                                        const QByteArray& finished)
{
    const FileDescriptor file(::openat(folder, finished.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file || !keepPermissions(file.get(), target.replaced()) || ::fsync(file.get()) != 0 ||
        ::renameat(folder, finished.constData(), target.folder(), target.name().constData()) != 0)
        return {Replacement::Refused, qt_error_string(errno)};
    if (!flushFolder(target.folder()))
        return {Replacement::ReplacedUnflushed, qt_error_string(errno)};
    return {Replacement::Replaced, QString()};
}

SafeFileWriter::Replacement SafeFileWriter::placeWithoutReplacing(int folder, const QByteArray& finished,
                                                                  int targetFolder, const QByteArray& name)
{
    FileDescriptor file(::openat(folder, finished.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file || ::fsync(file.get()) != 0)
        return {Replacement::Refused, qt_error_string(errno)};
    // Closed first: a FUSE file system keeps an open file's name removed in
    // the move hidden in the folder.
    file.reset();
    if (!moveWithoutReplacing(folder, finished, targetFolder, name))
        return {errno == EEXIST ? Replacement::NameTaken : Replacement::Refused, qt_error_string(errno)};
    if (!flushFolder(targetFolder))
        return {Replacement::ReplacedUnflushed, qt_error_string(errno)};
    return {Replacement::Replaced, QString()};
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
        ::unlinkat(m_target.folder(), m_temporary.constData(), 0);
    m_temporary.clear();
}

} // namespace aux
