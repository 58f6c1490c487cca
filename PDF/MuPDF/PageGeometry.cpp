#include "PDF/MuPDF/PageGeometry.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageAttributes.h"

#include "toolbox/error/exception.h"

#include <mupdf/pdf.h>

#include <string>

namespace mupdf {
namespace {

enum BoxIndex { MediaBox = 0, CropBox = 1, BleedBox = 2, TrimBox = 3, ArtBox = 4 };

[[noreturn]] void fail(const std::string& message)
{
    throw toolbox::error::exception(message.c_str(), false);
}

bool isEmpty(const pdf::RectTemplate<double>& box)
{
    return box.x1 <= box.x0 || box.y1 <= box.y0;
}

int readRotation(pdf_obj* page)
{
    pdf_obj* rotate = api::getMutablePageAttr(page, "Rotate");
    const int value = guarded([&](fz_context* ctx) { return pdf_to_int(ctx, rotate); });
    int reduced = value % 360;
    if (reduced < 0)
        reduced += 360;
    if (reduced % 90 != 0)
        fail("Page rotation angle has incorrect value, " + std::to_string(reduced));
    return reduced;
}

pdf::RectTemplate<double> readMediaBox(pdf_obj* page)
{
    const auto box = api::getPageBox(page, "MediaBox");
    if (isEmpty(box))
        fail("Page MediaBox is empty, it probably means page dictionary has been malformed and does not have "
             "MediaBox key.");
    return box;
}

pdf::RectTemplate<double> readCropBox(pdf_obj* page)
{
    const auto box = api::getPageBox(page, "CropBox");
    return isEmpty(box) ? readMediaBox(page) : box;
}

pdf::RectTemplate<double> readBoxOrCropBox(pdf_obj* page, const char* key)
{
    const auto box = api::getPageBox(page, key);
    return isEmpty(box) ? readCropBox(page) : box;
}

} // namespace

PageGeometry readPageGeometry(pdf_obj* page, std::uint64_t index)
{
    const bool isDictionary = guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, page) != 0; });
    if (!isDictionary)
        fail("PDF is illformed, page " + std::to_string(index) + " has no object dictionary");

    PageGeometry geometry;
    geometry.rotation = readRotation(page);
    geometry.boxes[MediaBox] = readMediaBox(page);
    geometry.boxes[TrimBox] = readBoxOrCropBox(page, "TrimBox");
    geometry.boxes[BleedBox] = readBoxOrCropBox(page, "BleedBox");
    geometry.boxes[CropBox] = readCropBox(page);
    geometry.boxes[ArtBox] = readBoxOrCropBox(page, "ArtBox");
    return geometry;
}

} // namespace mupdf
