/*
 * Compresses bytes with zlib and stores such bytes as stream objects of a MuPDF document. The two
 * functions are separate steps: addFlateStream expects what flateEncode returned and only labels
 * it.
 */
#include "PDF/MuPDF/FlateEncoder.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <zlib.h>

#include <stdexcept>

namespace mupdf {
namespace {

struct Compressor
{
    z_stream stream{};
    Compressor()
    {
        if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("Failed to set up Flate compression");
    }
    ~Compressor() { deflateEnd(&stream); }
};

} // namespace

std::string flateEncode(const std::string& data)
{
    thread_local Compressor compressor;
    z_stream& stream = compressor.stream;
    deflateReset(&stream);
    // deflateBound is the upper limit for output made in one call, so a single deflate with
    // Z_FINISH has room to end the stream, and another result than Z_STREAM_END is a failure.
    std::string encoded(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(encoded.data());
    stream.avail_out = uInt(encoded.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Flate compression failed");
    encoded.resize(stream.total_out);
    return encoded;
}

int addFlateStream(pdf_document* document, const std::string& encoded, pdf_obj* dictionary)
{
    return guarded([&](fz_context* ctx) {
        fz_buffer* buffer =
            fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size());
        pdf_obj* stream = nullptr;
        int added = 0;
        // fz_var keeps values assigned inside fz_try intact when an error jumps out of it.
        fz_var(added);
        fz_var(stream);
        fz_try(ctx) {
            pdf_dict_put(ctx, dictionary, PDF_NAME(Filter), PDF_NAME(FlateDecode));
            // The final 1 says the buffer is already compressed, so MuPDF stores the bytes as they
            // are.
            stream = pdf_add_stream(ctx, document, buffer, dictionary, 1);
            added = pdf_to_num(ctx, stream);
        }
        fz_always(ctx) {
            pdf_drop_obj(ctx, stream);
            fz_drop_buffer(ctx, buffer);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
        return added;
    });
}

} // namespace mupdf
