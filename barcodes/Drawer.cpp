/*
 * Merges neighbouring dark modules into one rectangle and hands it to the canvas, which is held as
 * a plain pointer and not deleted here. Within a row, x stays at the start of the current run
 * until a light module closes it; between rows only y moves. Symbols of equal or tabled modules
 * take their widths from a repeating table, two-width symbols from the narrow and wide widths, so
 * the constructor chosen decides which drawing method fits.
 */
#include "barcodes/Drawer.h"

namespace BarcodesLib {

Drawer::Drawer(ICanvas* canvas, double moduleWidth)
    : m_canvas(canvas)
    , m_moduleWidths{moduleWidth}
    , m_narrowWidth(moduleWidth)
    , m_wideWidth(moduleWidth)
{
}

Drawer::Drawer(ICanvas* canvas, std::vector<double> moduleWidths)
    : m_canvas(canvas)
    , m_moduleWidths(std::move(moduleWidths))
    , m_narrowWidth(-1.0)
    , m_wideWidth(-1.0)
{
}

// Leaves the width table empty, so `columnWidth` would take a remainder by zero on such an object.
Drawer::Drawer(ICanvas* canvas, double narrowWidth, double wideWidth)
    : m_canvas(canvas)
    , m_narrowWidth(narrowWidth)
    , m_wideWidth(wideWidth)
{
}

void Drawer::drawBarcodeData(const std::vector<std::vector<bool>>& rows, double x, double y,
                             const std::vector<double>& rowHeights, double widthAdjustment) const
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Heights {2, 1} put three rows at y, y + 2 and y + 3.
        const double height = rowHeights[i % rowHeights.size()];
        drawLines(rows[i], 0, static_cast<int>(rows[i].size()), x, y, height, widthAdjustment);
        y += height;
    }
}

void Drawer::drawLines(const std::vector<bool>& row, int first, int end, double x, double y, double height,
                       double widthAdjustment) const
{
    // With all widths 1, the row 1101 gives a rectangle 2 wide at x and one 1 wide at x + 3.
    double run = 0;
    for (int j = first; j < end; ++j) {
        if (row[j]) {
            run += columnWidth(j);
            continue;
        }
        if (run > 0)
            fill(x, y, run, height, widthAdjustment);
        x += run + columnWidth(j);
        run = 0;
    }
    if (run > 0)
        fill(x, y, run, height, widthAdjustment);
}

void Drawer::drawWideNarrowLines(const std::vector<bool>& row, int first, int end, int skip, double x, double y,
                                 double height, double widthAdjustment) const
{
    // Each step reads row[i + 1] to tell wide from narrow, so the loop must end one module early.
    const int last = end - 1;
    double bar = 0;
    for (int i = first; i < last; ++i) {
        if (row[i]) {
            if (row[i + 1]) {
                bar += m_wideWidth;
                i += skip;
            } else {
                bar += m_narrowWidth;
            }
            continue;
        }
        if (bar > 0)
            fill(x, y, bar, height, widthAdjustment);
        x += bar;
        if (row[i + 1]) {
            x += m_narrowWidth;
        } else {
            x += m_wideWidth;
            i += skip;
        }
        bar = 0;
    }

    // The loop stops before `last`, so the last element is closed from it here.
    const bool lastDark = last >= first && row[last];
    // A bar is one width added to 0, so comparing the doubles for equality is exact.
    if (bar == m_wideWidth)
        fill(x, y, m_wideWidth, height, widthAdjustment);
    else if (bar == m_narrowWidth)
        fill(x, y, lastDark ? m_wideWidth : m_narrowWidth, height, widthAdjustment);
    else if (lastDark)
        fill(x, y, m_narrowWidth, height, widthAdjustment);
}

void Drawer::fill(double x, double y, double width, double height, double widthAdjustment) const
{
    m_canvas->fillRect(1, x, y, width, height, widthAdjustment);
}

} // namespace BarcodesLib
