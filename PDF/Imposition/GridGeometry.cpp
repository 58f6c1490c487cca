/*
 * Computes where equal cells, their bleeds and the gaps between them lie. Gap n follows cell n,
 * and the functions share this numbering, so trim boxes, bleeds, fitting and strips agree only
 * while it holds. The functions keep no state; the strip functions append to the sheet they are
 * given.
 */
#include "PDF/Imposition/GridGeometry.h"

#include "PDF/Imposition/LayoutPageDescriptor.h"

#include <algorithm>

namespace pdf::imposition::grid {

namespace {

constexpr double kSmallestFittedPage = 2.5;

} // namespace

SizeTemplate<double> size(int columns, int rows, const SizeTemplate<double>& cell, const GapsList& gapsH,
                          const GapsList& gapsV)
{
    // There is one gap fewer than cells. The clamp keeps a count of 0 from turning into a huge
    // unsigned index.
    return {columns * cell.width + gapsH.GetTotalGap(static_cast<std::size_t>(std::max(columns - 1, 0))),
            rows * cell.height + gapsV.GetTotalGap(static_cast<std::size_t>(std::max(rows - 1, 0)))};
}

RectTemplate<double> cellTrimBox(int column, int row, const PointTemplate<double>& offset,
                                 const SizeTemplate<double>& cell, const GapsList& gapsH, const GapsList& gapsV)
{
    const double x0 = offset.x + column * cell.width + gapsH.GetTotalGap(static_cast<std::size_t>(column));
    // The row's lower edge is computed first, hence row + 1. With cells 100 high and a gap of 10,
    // row 1 spans -210 to -110.
    const double y0 = offset.y - (row + 1) * cell.height - gapsV.GetTotalGap(static_cast<std::size_t>(row));
    return {x0, y0, x0 + cell.width, y0 + cell.height};
}

RectTemplate<double> cellBleedBox(int column, int row, int columns, int rows, const RectTemplate<double>& trim,
                                  const RectTemplate<double>& limit, const GapsList& gapsH, const GapsList& gapsV)
{
    const double far = farBleed(limit);
    CellBleeds bleeds;
    // Half the gap on each side lets neighbouring bleeds meet in the middle without overlapping.
    bleeds.left = column > 0 ? gapsH.GetGap(static_cast<std::size_t>(column - 1)) / 2 : far;
    bleeds.right = column < columns - 1 ? gapsH.GetGap(static_cast<std::size_t>(column)) / 2 : far;
    bleeds.top = row > 0 ? gapsV.GetGap(static_cast<std::size_t>(row - 1)) / 2 : far;
    bleeds.bottom = row < rows - 1 ? gapsV.GetGap(static_cast<std::size_t>(row)) / 2 : far;
    return bleedWithin(trim, bleeds, limit);
}

double farBleed(const RectTemplate<double>& limit)
{
    // The longer side of the limit carries a trim box lying inside it to or past the limit's edge
    // in either direction; bleedWithin then cuts off the excess.
    return std::max(limit.width(), limit.height());
}

RectTemplate<double> bleedWithin(const RectTemplate<double>& trim, const CellBleeds& bleeds,
                                 const RectTemplate<double>& limit)
{
    const RectTemplate<double> bleed(trim.x0 - bleeds.left, trim.y0 - bleeds.bottom, trim.x1 + bleeds.right,
                                     trim.y1 + bleeds.top);
    return bleed.overlaps(limit) ? bleed.clippedTo(limit) : bleed;
}

std::uint32_t edgeFlags(int row, int column, int rows, int columns)
{
    std::uint32_t flags = 0;
    // The tests are independent, so a cell can stand on opposite edges: in a 1 × 1 grid it gets
    // all four flags.
    if (row == 0)
        flags |= cellEdges::Top;
    if (row == rows - 1)
        flags |= cellEdges::Bottom;
    if (column == 0)
        flags |= cellEdges::Left;
    if (column == columns - 1)
        flags |= cellEdges::Right;
    return flags;
}

bool tooSmallToFit(const SizeTemplate<double>& pageSize)
{
    // A side of exactly 2.5 still counts as large enough.
    return pageSize.width < kSmallestFittedPage || pageSize.height < kSmallestFittedPage;
}

// Tries one more cell at a time and keeps the last total that fitted. With nothing placed, cells
// of 100, gaps of 10 and an area of 320, the totals 100, 210 and 320 fit and 430 does not, giving
// 3 cells and 320 used. If not even one fits, `used` comes back unchanged.
Fit cellsThatFit(double used, int placed, double cellLength, double area, const GapsList& gaps)
{
    Fit fit{0, used};
    for (;;) {
        const int before = placed + fit.count;
        // The very first cell has no gap before it.
        const double gap = before > 0 ? gaps.GetGap(static_cast<std::size_t>(before - 1)) : 0;
        const double total = fit.used + gap + cellLength;
        if (!(total <= area)) // also ends on a NaN area
            return fit;
        fit.used = total;
        ++fit.count;
    }
}

void addColumnStrips(Sheet& sheet, double x, double y0, double y1, double cellWidth, int count, const GapsList& gaps,
                     std::size_t firstGap)
{
    for (int n = 0; n < count; ++n) {
        const double x0 = x + cellWidth;
        const double x1 = x0 + gaps.GetGap(firstGap + static_cast<std::size_t>(n));
        sheet.gaps.push_back({{x0, y0, x1, y1}, true, eGapType::Crop});
        // The strip's right edge is the next cell's left edge: from x = 0 with cells of 100 and
        // gaps of 10, the strips are 100 to 110 and 210 to 220.
        x = x1;
    }
}

void addRowStrips(Sheet& sheet, double y, double x0, double x1, double cellHeight, int count, const GapsList& gaps,
                  std::size_t firstGap)
{
    for (int n = 0; n < count; ++n) {
        // Works downwards, so each strip's upper edge is the lower edge of the row above it.
        const double y1 = y - cellHeight;
        const double y0 = y1 - gaps.GetGap(firstGap + static_cast<std::size_t>(n));
        sheet.gaps.push_back({{x0, y0, x1, y1}, false, eGapType::Crop});
        y = y0;
    }
}

} // namespace pdf::imposition::grid
