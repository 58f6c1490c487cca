/*
 * Turns a page dictionary into a checked rotation and five boxes in points. Reading and computing
 * are kept apart: one function fetches the raw values through guarded MuPDF calls, the other works
 * on plain numbers and needs no document. Both report bad input through the same exception helper.
 */
#include "PDF/MuPDF/PageGeometry.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageAttributes.h"

#include "toolbox/error/exception.h"

#include <mupdf/pdf.h>

#include <cmath>
#include <string>

namespace mupdf {
namespace {

// The order is shared by the key table below and by PageBoxes, so all three have to change
// together.
enum BoxIndex { MediaBox = 0, CropBox = 1, BleedBox = 2, TrimBox = 3, ArtBox = 4 };

const char* const kBoxKeys[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};

[[noreturn]] void fail(const std::string& message)
{
    throw toolbox::error::exception(message.c_str(), false);
}

bool isEmpty(const pdf::RectTemplate<double>& box)
{
    // Written so that a missing box, which is all zeros, and one with swapped corners both count
    // as empty.
    return box.x1 <= box.x0 || box.y1 <= box.y0;
}

int quarterTurn(int degrees)
{
    // The remainder keeps the sign of the input: -90 stays -90 and becomes 270 below, while 450
    // gives 90.
    int reduced = degrees % 360;
    if (reduced < 0)
        reduced += 360;
    if (reduced % 90 != 0)
        fail("Page rotation angle has incorrect value, " + std::to_string(reduced));
    return reduced;
}

double readUserUnit(pdf_obj* page)
{
    const float unit = guarded([&](fz_context* ctx) {
        pdf_obj* value = pdf_dict_get(ctx, page, PDF_NAME(UserUnit));
        return pdf_is_number(ctx, value) ? pdf_to_real(ctx, value) : 1.0f;
    });
    // NaN fails the comparison and infinity the finite test, so either gives 1, as zero and
    // negative units do.
    return unit > 0 && std::isfinite(unit) ? unit : 1.0;
}

pdf::RectTemplate<double> scaled(const pdf::RectTemplate<double>& box, double factor)
{
    return {box.x0 * factor, box.y0 * factor, box.x1 * factor, box.y1 * factor};
}

} // namespace

PageGeometry readPageGeometry(pdf_obj* page, std::uint64_t index)
{
    const bool isDictionary = guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, page) != 0; });
    if (!isDictionary)
        fail("PDF is illformed, page " + std::to_string(index) + " has no object dictionary");

    pdf_obj* rotate = api::getMutablePageAttr(page, "Rotate");
    const int degrees = guarded([&](fz_context* ctx) { return pdf_to_int(ctx, rotate); });
    PageBoxes boxes;
    for (int box = MediaBox; box <= ArtBox; ++box)
        boxes[std::size_t(box)] = api::getPageBox(page, kBoxKeys[box]);
    return completeGeometry(degrees, boxes, readUserUnit(page));
}

PageGeometry completeGeometry(int rotate, const PageBoxes& given, double userUnit)
{
    PageGeometry geometry;
    geometry.rotation = quarterTurn(rotate);
    geometry.userUnit = userUnit;
    const pdf::RectTemplate<double>& media = given[MediaBox];
    if (isEmpty(media))
        fail("Page MediaBox is empty, it probably means page dictionary has been malformed and does not have "
             "MediaBox key.");
    // Settled before the loop, because the bleed, trim and art boxes fall back to this result and
    // not directly to the media box.
    const pdf::RectTemplate<double>& crop = isEmpty(given[CropBox]) ? media : given[CropBox];
    geometry.boxes[MediaBox] = scaled(media, userUnit);
    geometry.boxes[CropBox] = scaled(crop, userUnit);
    for (const BoxIndex box : {BleedBox, TrimBox, ArtBox})
        geometry.boxes[box] = scaled(isEmpty(given[box]) ? crop : given[box], userUnit);
    return geometry;
}

} // namespace mupdf
