#pragma once

#include "PDF/Types/Geometry.h"

#include <array>
#include <cstdint>

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// What a page shows: its rotation and its five boxes, indexed like
// pdf::ePageBoxType (MediaBox, CropBox, BleedBox, TrimBox, ArtBox).
struct PageGeometry
{
    int rotation = 0;
    std::array<pdf::RectTemplate<double>, 5> boxes{};
};

// Reads rotation and boxes, each inherited along "Parent"; missing or empty
// boxes fall back to the crop box, the crop box to the media box. Throws the
// program's exception (not fatal) for a missing dictionary, a rotation that is
// not a quarter turn, and an empty media box.
PageGeometry readPageGeometry(pdf_obj* page, std::uint64_t index);

} // namespace mupdf
