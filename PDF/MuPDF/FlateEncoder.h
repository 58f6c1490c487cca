#pragma once

#include <string>

namespace mupdf {

// Flate-compresses data with one compressor per thread, reset between calls:
// new page content is small and many pages are written, so setting up a
// compressor for each would cost more than compressing.
std::string flateEncode(const std::string& data);

} // namespace mupdf
