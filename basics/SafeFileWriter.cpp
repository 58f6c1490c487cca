#include "basics/SafeFileWriter.h"

#include "basics/Placement.h"
#include "basics/TemporarySiblings.h"

#include <QFile>

#include <cerrno>
#include <utility>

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
    if (m_temporary.isEmpty() &&
        !TemporarySiblings(m_target.folder(), m_target.name()).link(m_file.get(), &m_temporary))
        return abandon();
    const Placement placed = replaceTarget(m_target, m_target.folder(), m_temporary, std::move(m_file));
    if (placed.outcome == Placement::Refused) {
        discard();
        return fail(placed.reason);
    }
    m_temporary.clear();
    return placed.outcome == Placement::Placed || fail(placed.reason);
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
    return false;
}

void SafeFileWriter::removeTemporary()
{
    // Closed first: a share's client removes no open file.
    m_file.reset();
    if (!m_temporary.isEmpty())
        unlessBusy([this] { return ::unlinkat(m_target.folder(), m_temporary.constData(), 0); });
    m_temporary.clear();
}

} // namespace aux
