#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>

// Geometry shared by the layouts that lay cells out in rows and columns.
namespace pdf::imposition::grid {

// The edges of a rows × columns grid that the cell at (row, column) stands on.
std::uint32_t edgeFlags(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns);

// Pages narrower or lower than this are never fitted: the grid stays 1 × 1.
bool tooSmallToFit(const SizeTemplate<double>& pageSize);

struct Fit
{
    std::int32_t count = 0; // cells added
    double used = 0;        // length taken, cells and gaps
};
// Adds cells of `cellLength` after `placed` cells already taking `used`, each after
// the gap that follows the cell before it, while the total stays within `area`.
Fit cellsThatFit(double used, std::int32_t placed, double cellLength, double area, const GapsList& gaps);

// How far a cell may bleed beyond each edge of its trim box.
struct CellBleeds
{
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};
// The distance that stands for "up to the limit" at the outer edges.
double farBleed(const RectTemplate<double>& limit);
// The trim grown by the bleeds, cut to the limit when the two overlap.
RectTemplate<double> bleedWithin(const RectTemplate<double>& trim, const CellBleeds& bleeds,
                                 const RectTemplate<double>& limit);

// Strips between `count` + 1 columns of cells `cellWidth` wide, the first cell starting
// at x; the n-th strip takes gap firstGap + n.
void addColumnStrips(Sheet& sheet, double x, double y0, double y1, double cellWidth, std::int32_t count,
                     const GapsList& gaps, std::size_t firstGap);
// Strips between `count` + 1 rows of cells `cellHeight` high, the first row hanging from y.
void addRowStrips(Sheet& sheet, double y, double x0, double x1, double cellHeight, std::int32_t count,
                  const GapsList& gaps, std::size_t firstGap);

} // namespace pdf::imposition::grid
