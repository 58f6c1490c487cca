#pragma once

#include <string>

typedef struct pdf_obj pdf_obj;
typedef struct pdf_document pdf_document;

namespace mupdf {

// Flate-compresses data with one compressor per thread, reset between calls:
// new page content is small and many pages are written, so setting up a
// compressor for each would cost more than compressing.
std::string flateEncode(const std::string& data);

// A new indirect stream of document holding the already encoded data, with
// dictionary (a direct dictionary, which gains /Filter /FlateDecode) as its
// own; answers its object number.
int addFlateStream(pdf_document* document, const std::string& encoded, pdf_obj* dictionary);

} // namespace mupdf
