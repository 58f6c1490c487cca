#pragma once

#include "PDF/MuPDF/Handle.h"

#include <cstddef>

namespace acrohost {

// A host read stream (ASStm).
class ReadStream
{
public:
    virtual ~ReadStream() = default;

    // Copies up to length bytes into buffer; 0 at the end.
    virtual std::size_t read(char* buffer, std::size_t length) = 0;
};

// Reads bytes the caller keeps valid while the stream is open.
class MemoryReadStream : public ReadStream
{
public:
    MemoryReadStream(const char* data, std::size_t length);

    std::size_t read(char* buffer, std::size_t length) override;

private:
    const char* m_data;
    std::size_t m_length;
    std::size_t m_position = 0;
};

// Reads a Cos stream's data, decoded; keeps its document open meanwhile.
class CosReadStream : public ReadStream
{
public:
    // streamLink: an indirect reference to a stream of document.
    CosReadStream(pdf_document* document, pdf_obj* streamLink);

    std::size_t read(char* buffer, std::size_t length) override;

private:
    mupdf::DocumentHandle m_document;
    mupdf::StreamHandle m_stream;
};

} // namespace acrohost
