#pragma once

#include "PDF/Types/Geometry.h"

#include <array>
#include <cstdint>

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// A page's five boxes, indexed like pdf::ePageBoxType (MediaBox, CropBox,
// BleedBox, TrimBox, ArtBox).
using PageBoxes = std::array<pdf::RectTemplate<double>, 5>;

// What a page shows: its rotation and its boxes in points, and the size of
// its user space unit in points by which the boxes were scaled.
struct PageGeometry
{
    int rotation = 0;
    PageBoxes boxes{};
    double userUnit = 1;
};

// Reads rotation and boxes, each inherited along "Parent", and the page's own
// /UserUnit (1 unless a positive number). Throws the program's exception (not
// fatal) for a missing dictionary, and as completeGeometry does.
PageGeometry readPageGeometry(pdf_obj* page, std::uint64_t index);

// The geometry of a page given its /Rotate in degrees and the boxes it
// carries in user space units (missing ones all zeros): missing or empty
// boxes fall back to the crop box, the crop box to the media box. Throws the
// program's exception (not fatal) for a rotation that is not a quarter turn
// and an empty media box.
PageGeometry completeGeometry(int rotate, const PageBoxes& given, double userUnit);

} // namespace mupdf
