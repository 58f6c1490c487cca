/*
 * Offers block reading and writing over one file, with either a reader or a writer behind it,
 * chosen once by the open mode. Calls meant for the other kind fail quietly with zero or false.
 */
#include "PDF/MuPDF/QtFileStream.h"

#include "PDF/Objects/DocumentPath.h"
#include "basics/SafeFileWriter.h"

#include <stdexcept>

namespace mupdf {

QtFileStream::QtFileStream(const std::string& path, QIODevice::OpenMode mode)
{
    const QString name = pdf::pathFromEngine(path);
    // QIODevice::ReadWrite contains this bit too, so such a mode gets a writer and cannot read.
    if (mode & QIODevice::WriteOnly) {
        m_writer = std::make_unique<aux::SafeFileWriter>(name);
        if (!m_writer->open())
            throw std::runtime_error("Can't open file " + path + ": " + errorString());
        return;
    }
    m_reader = std::make_unique<QFile>(name);
    if (!m_reader->open(mode))
        throw std::runtime_error("Can't open file " + path);
}

QtFileStream::~QtFileStream() = default;

qint64 QtFileStream::getSize() const
{
    return m_reader ? m_reader->size() : 0;
}

qint64 QtFileStream::readBlockAtOffset(char* buffer, qint64 length, qint64 offset)
{
    if (!m_reader || !m_reader->seek(offset))
        return 0;
    // QFile returns -1 on an error, which callers see as zero bytes, just like the end of the
    // file.
    return std::max<qint64>(m_reader->read(buffer, length), 0);
}

bool QtFileStream::writeBlock(const char* data, qint64 length)
{
    // An empty block succeeds even without a writer.
    if (length == 0)
        return true;
    return m_writer && m_writer->write(data, length) == length;
}

bool QtFileStream::commit()
{
    return m_writer && m_writer->commit();
}

std::string QtFileStream::errorString() const
{
    return m_writer ? m_writer->errorString().toStdString() : std::string();
}

} // namespace mupdf
