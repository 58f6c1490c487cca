#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Types/Geometry.h"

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

} // namespace pdf::imposition::grid
