#include "PDF/MuPDF/FlateEncoder.h"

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

} // namespace mupdf
