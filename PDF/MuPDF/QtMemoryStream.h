#pragma once

#include "PDF/MuPDF/SeekableReadStream.h"

#include <QBuffer>
#include <QByteArray>

namespace mupdf {

// A PDF held in memory, read through a read-only buffer over a shared copy.
class QtMemoryStream : public SeekableReadStream
{
public:
    explicit QtMemoryStream(const QByteArray& data);

    qint64 getSize() const override;
    qint64 readBlockAtOffset(char* buffer, qint64 length, qint64 offset) override;

private:
    QByteArray m_data;
    QBuffer m_buffer;
};

} // namespace mupdf
