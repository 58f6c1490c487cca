#pragma once

#include <QtGlobal>

namespace mupdf {

// Random-access bytes that MuPDF reads a document from.
class SeekableReadStream
{
public:
    virtual ~SeekableReadStream() = default;

    virtual qint64 getSize() const = 0;
    // Copies up to length bytes from offset into buffer; answers how many were
    // copied, 0 at the end of the data or on a read error.
    virtual qint64 readBlockAtOffset(char* buffer, qint64 length, qint64 offset) = 0;
};

// Bytes that MuPDF writes a document into.
class WriteStream
{
public:
    virtual ~WriteStream() = default;

    virtual bool writeBlock(const char* data, qint64 length) = 0;
};

} // namespace mupdf
