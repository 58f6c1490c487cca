#include "application/Basics/SafeFileWriter.h"

#include <cerrno>

#include <unistd.h>

namespace aux {

SafeFileWriter::SafeFileWriter(const QString& path)
    : m_file(path)
{
}

bool SafeFileWriter::open()
{
    // Unbuffered, so that a write fails when it is made, with its reason, and
    // not only when a buffer is flushed.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SafeFileWriter::readData(char*, qint64)
{
    return -1;
}

qint64 SafeFileWriter::writeData(const char* data, qint64 length)
{
    if (m_writeFailed)
        return -1;
    // A write cut short reports no error; the next one tells why.
    for (qint64 done = 0; done < length;) {
        const qint64 written = m_file.write(data + done, length - done);
        if (written <= 0) {
            m_writeFailed = true;
            fail(m_file.errorString());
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
    // QSaveFile renames even when a write or its flush failed, which would put
    // a short file in the target's place: every check comes before the rename.
    if (m_writeFailed)
        return discard(errorString());
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return discard(m_file.errorString());
    if (::fsync(m_file.handle()) != 0)
        return discard(qt_error_string(errno));
    return m_file.commit() || fail(m_file.errorString());
}

bool SafeFileWriter::fail(const QString& reason)
{
    setErrorString(reason);
    return false;
}

bool SafeFileWriter::discard(const QString& reason)
{
    fail(reason);
    // Removes the temporary file now rather than when the writer goes.
    m_file.cancelWriting();
    m_file.commit();
    return false;
}

} // namespace aux
