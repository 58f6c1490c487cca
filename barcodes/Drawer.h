#pragma once

#include "barcodes/ICanvas.h"

#include <vector>

namespace BarcodesLib {

// Turns module rows into dark rectangles on a canvas: one `fillRect` per run
// of dark modules, never one per module. Inputs are not checked: callers pass
// at least one module width and one row height, and columns inside the row.
class Drawer
{
public:
    // Every column `moduleWidth` wide.
    Drawer(ICanvas* canvas, double moduleWidth);
    // Column j is `moduleWidths[j % count]` wide.
    Drawer(ICanvas* canvas, std::vector<double> moduleWidths);
    // For `drawWideNarrowLines` only.
    Drawer(ICanvas* canvas, double narrowWidth, double wideWidth);

    // Rows from (x, y) down, row i `rowHeights[i % count]` high.
    void drawBarcodeData(const std::vector<std::vector<bool>>& rows, double x, double y,
                         const std::vector<double>& rowHeights, double widthAdjustment) const;
    // Columns first .. end - 1 of one row from (x, y).
    void drawLines(const std::vector<bool>& row, int first, int end, double x, double y, double height,
                   double widthAdjustment) const;
    // Modules first .. end - 1 of a two-width symbol whose wide elements take
    // `skip` more modules than narrow ones.
    void drawWideNarrowLines(const std::vector<bool>& row, int first, int end, int skip, double x, double y,
                             double height, double widthAdjustment) const;

private:
    double columnWidth(int column) const { return m_moduleWidths[column % m_moduleWidths.size()]; }
    void fill(double x, double y, double width, double height, double widthAdjustment) const;

    ICanvas* m_canvas;
    std::vector<double> m_moduleWidths;
    double m_narrowWidth;
    double m_wideWidth;
};

} // namespace BarcodesLib
