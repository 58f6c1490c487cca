#pragma once

#include <cstdint>

typedef struct pdf_document pdf_document;

namespace mupdf {

// How much raster image data the page's content draws: for every image, the
// larger of its drawn width (in points) and its pixel width times the larger
// of its drawn height and its pixel height. Images inside form XObjects count
// with their size on the page. Annotations are not run. Throws the program's
// exception "Page with index = <n> can not be loaded." for a missing page.
double measureRastersWeight(pdf_document* document, std::uint64_t index);

} // namespace mupdf
