#include "PDF/MuPDF/QtFileStream.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace mupdf {

QtFileStream::QtFileStream(const std::string& path, QIODevice::OpenMode mode)
    : m_path(QString::fromStdString(path))
{
    if (mode & QIODevice::WriteOnly)
        m_file = std::make_unique<QSaveFile>(m_path);
    else
        m_file = std::make_unique<QFile>(m_path);
    if (!m_file->open(mode)) {
        m_file.reset();
        throw std::runtime_error("Can't open file " + path);
    }
}

QtFileStream::~QtFileStream() = default;

qint64 QtFileStream::getSize() const
{
    return m_file->size();
}

qint64 QtFileStream::readBlockAtOffset(char* buffer, qint64 length, qint64 offset)
{
    if (!m_file->seek(offset))
        return 0;
    return std::max<qint64>(m_file->read(buffer, length), 0);
}

bool QtFileStream::writeBlock(const char* data, qint64 length)
{
    if (length == 0)
        return true;
    return m_file->write(data, length) == length;
}

bool QtFileStream::commit()
{
    auto* saveFile = dynamic_cast<QSaveFile*>(m_file.get());
    return saveFile && saveFile->commit();
}

} // namespace mupdf
