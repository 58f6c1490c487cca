/*
 * Serves reads at any offset from bytes in memory, seeking before each one.
 */
#include "PDF/MuPDF/QtMemoryStream.h"

namespace mupdf {

QtMemoryStream::QtMemoryStream(const QByteArray& data)
    : m_data(data)
    , m_buffer(&m_data)
{
    m_buffer.open(QIODevice::ReadOnly);
}

qint64 QtMemoryStream::getSize() const
{
    return m_buffer.size();
}

qint64 QtMemoryStream::readBlockAtOffset(char* buffer, qint64 length, qint64 offset)
{
    if (!m_buffer.seek(offset))
        return 0;
    // peek gives -1 on an error, which becomes the 0 the interface promises.
    return std::max<qint64>(m_buffer.peek(buffer, length), 0);
}

} // namespace mupdf
