#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/Types/Transform2D.h"

namespace mupdf {

// Pixels to draw onto: rows from the top, stride bytes apart.
struct PixelSurface
{
    enum class Format {
        BGR,
        RGB,
        RGBAPremultiplied,
    };

    unsigned char* samples;
    int width;
    int height;
    int stride;
    Format format;
};

// Runs the page's content (never its annotations) over the pixels, with
// optional content as shown for viewing. matrix acts on the page's own space,
// in user space units scaled by userUnit to points, y up from the bottom edge,
// and maps it to pixels with y up from the bottom row. A content error ends
// the drawing where it occurs and throws mupdf::Error; what was drawn stays.
void drawPageContents(pdf_page* page, float userUnit, const pdf::Transform2D& matrix, const PixelSurface& surface);

} // namespace mupdf
