/*
 * Works out a page's boxes by a chain of fallbacks: media box to US Letter, crop box to media box,
 * the others to crop box.
 */
#include "tools/acrohost/document/PageBoxes.h"

#include "PDF/MuPDF/PageAttributes.h"

#include <algorithm>

namespace acrohost {
namespace {

using Box = pdf::RectTemplate<double>;

// In points, 72 to the inch: 612 is 8.5 inches and 792 is 11.
const Box kLetter{0, 0, 612, 792};

bool isEmpty(const Box& box)
{
    return box.x1 <= box.x0 || box.y1 <= box.y0;
}

// Boxes that do not meet give reversed edges, which isEmpty catches: x from 700 to 800 clipped to
// 0 to 612 becomes x0 700, x1 612.
Box clipped(const Box& box, const Box& clip)
{
    return {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};
}

// The stated box clipped to the media box; fallback when that leaves nothing.
Box clippedOr(pdf_obj* page, const char* name, const Box& media, const Box& fallback)
{
    const Box box = clipped(mupdf::api::getPageBox(page, name), media);
    return isEmpty(box) ? fallback : box;
}

} // namespace

bool isPageBoxName(const std::string& name)
{
    return name == "MediaBox" || name == "CropBox" || name == "BleedBox" || name == "TrimBox" || name == "ArtBox";
}

pdf::RectTemplate<double> pageBox(pdf_obj* page, const std::string& name)
{
    Box media = mupdf::api::getPageBox(page, "MediaBox");
    if (isEmpty(media))
        media = kLetter;
    if (name == "MediaBox")
        return media;
    const Box crop = clippedOr(page, "CropBox", media, media);
    if (name == "CropBox")
        return crop;
    return clippedOr(page, name.c_str(), media, crop);
}

} // namespace acrohost
