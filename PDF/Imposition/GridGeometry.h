#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>

// Geometry of a layout copy made of equal cells in columns and rows with gaps
// between them; rows count from the top, columns from the left.
namespace pdf::imposition::grid {

// The size of the whole copy.
SizeTemplate<double> size(int columns, int rows, const SizeTemplate<double>& cell, const GapsList& gapsH,
                          const GapsList& gapsV);

// The trim box of one cell relative to the top left corner of the copy (y downwards
// negative), moved by offset.
RectTemplate<double> cellTrimBox(int column, int row, const PointTemplate<double>& offset,
                                 const SizeTemplate<double>& cell, const GapsList& gapsH, const GapsList& gapsV);

// How far a cell may bleed: into half of each neighbouring gap and, at the outer
// edges of the copy, up to the limit. A box that misses the limit altogether is
// returned uncut.
RectTemplate<double> cellBleedBox(int column, int row, int columns, int rows, const RectTemplate<double>& trim,
                                  const RectTemplate<double>& limit, const GapsList& gapsH, const GapsList& gapsV);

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

// The edges of a rows × columns grid that the cell at (row, column) stands on.
std::uint32_t edgeFlags(int row, int column, int rows, int columns);

// Pages narrower or lower than this are never fitted: the grid stays 1 × 1.
bool tooSmallToFit(const SizeTemplate<double>& pageSize);

struct Fit
{
    int count = 0;   // cells added
    double used = 0; // length taken, cells and gaps
};
// Adds cells of `cellLength` after `placed` cells already taking `used`, each after
// the gap that follows the cell before it, while the total stays within `area`.
Fit cellsThatFit(double used, int placed, double cellLength, double area, const GapsList& gaps);

// Strips between `count` + 1 columns of cells `cellWidth` wide, the first cell starting
// at x; the n-th strip takes gap firstGap + n.
void addColumnStrips(Sheet& sheet, double x, double y0, double y1, double cellWidth, int count, const GapsList& gaps,
                     std::size_t firstGap);
// Strips between `count` + 1 rows of cells `cellHeight` high, the first row hanging from y.
void addRowStrips(Sheet& sheet, double y, double x0, double x1, double cellHeight, int count, const GapsList& gaps,
                  std::size_t firstGap);

} // namespace pdf::imposition::grid
