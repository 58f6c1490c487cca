/*
 * Implements the host's read streams over plain memory and over decoded PDF stream data. Each read
 * continues where the last one stopped.
 */
#include "tools/acrohost/document/ReadStreams.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cstring>

namespace acrohost {

MemoryReadStream::MemoryReadStream(const char* data, std::size_t length)
    : m_data(data)
    , m_length(length)
{
}

std::size_t MemoryReadStream::read(char* buffer, std::size_t length)
{
    // m_position never passes m_length, so the subtraction cannot wrap; at the end it gives 0 and
    // nothing is copied.
    const std::size_t count = std::min(length, m_length - m_position);
    if (count > 0)
        std::memcpy(buffer, m_data + m_position, count);
    m_position += count;
    return count;
}

// The document is the first member, so it is released last, after the stream that reads from it.
CosReadStream::CosReadStream(pdf_document* document, pdf_obj* streamLink)
    : m_document(mupdf::guarded([&](fz_context* ctx) { return pdf_keep_document(ctx, document); }))
    , m_stream(mupdf::guarded([&](fz_context* ctx) { return pdf_open_stream(ctx, streamLink); }))
{
}

std::size_t CosReadStream::read(char* buffer, std::size_t length)
{
    fz_stream* stream = m_stream.get();
    return mupdf::guarded(
        [&](fz_context* ctx) { return fz_read(ctx, stream, reinterpret_cast<unsigned char*>(buffer), length); });
}

} // namespace acrohost
