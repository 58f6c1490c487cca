#pragma once

#include "barcodes/IGenerator.h"

#include <QImage>

namespace BarcodesTest {

// A symbol as a reader sees it on paper: drawn through the MuPDF engine's
// output stream as filled CMYK-black rectangles onto a PDF page with a quiet
// zone of ten modules on every side, saved, opened again through the engine
// and rendered with its drawing context.
struct RenderedSymbol
{
    // 8-bit grey, white paper.
    QImage image;
    int pixelsPerModule = 0;
    // The symbol's drawing starts this many pixels from the left and top edges.
    int quietZone = 0;
};

// `moduleMm` is the symbol's module (narrow bar) width; the page is rendered
// at `pixelsPerModule`. Text lines take their place but are not drawn.
RenderedSymbol renderThroughPdf(const BarcodesLib::IDrawable& symbol, double moduleMm, int pixelsPerModule = 4);

} // namespace BarcodesTest
