#pragma once

#include <QString>

namespace pdf {
class Services;
}

namespace test {

// Renders pages `from` (1-based; below 2 means 1) on, `count` of them (negative:
// to the last page), each to "<prefix>-<page>.png" in 24-bit RGB, the page
// number zero-padded to the digits of the last page rendered (at least two).
// Throws a fatal toolbox::error::exception when the document or a file fails;
// files written before stay. The command line's rasterise run passes its options
// straight through, so a request that cannot be done is refused in their names:
// "--dpi=0: the resolution must be above 0", "--from=9 is past the last page (5)",
// "--dpi=100000 is too large: page 1 would be 826389 × 1169444 pixels".
void rasterizePages(pdf::Services& services, const QString& source, const QString& prefix, int dpi, int from,
                    int count);

// Writes a PDF whose every page is a raster of the source page at `dpi`, with
// the source page's boxes and rotation. Nothing is written when a page fails.
void generateRasterizedPDF(pdf::Services& services, const QString& source, const QString& output, double dpi);

} // namespace test
