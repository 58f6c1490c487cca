#include "PDF/Imposition/GridGeometry.h"

#include <algorithm>

namespace pdf::imposition::grid {

SizeTemplate<double> size(int columns, int rows, const SizeTemplate<double>& cell, const GapsList& gapsH,
                          const GapsList& gapsV)
{
    return {columns * cell.width + gapsH.GetTotalGap(static_cast<std::size_t>(std::max(columns - 1, 0))),
            rows * cell.height + gapsV.GetTotalGap(static_cast<std::size_t>(std::max(rows - 1, 0)))};
}

RectTemplate<double> cellTrimBox(int column, int row, const PointTemplate<double>& offset,
                                 const SizeTemplate<double>& cell, const GapsList& gapsH, const GapsList& gapsV)
{
    const double x0 = offset.x + column * cell.width + gapsH.GetTotalGap(static_cast<std::size_t>(column));
    const double y0 = offset.y - (row + 1) * cell.height - gapsV.GetTotalGap(static_cast<std::size_t>(row));
    return {x0, y0, x0 + cell.width, y0 + cell.height};
}

RectTemplate<double> cellBleedBox(int column, int row, int columns, int rows, const RectTemplate<double>& trim,
                                  const RectTemplate<double>& limit, const GapsList& gapsH, const GapsList& gapsV)
{
    const double far = std::max(limit.width(), limit.height());
    const double left = column > 0 ? gapsH.GetGap(static_cast<std::size_t>(column - 1)) / 2 : far;
    const double right = column < columns - 1 ? gapsH.GetGap(static_cast<std::size_t>(column)) / 2 : far;
    const double top = row > 0 ? gapsV.GetGap(static_cast<std::size_t>(row - 1)) / 2 : far;
    const double bottom = row < rows - 1 ? gapsV.GetGap(static_cast<std::size_t>(row)) / 2 : far;
    const RectTemplate<double> bleed(trim.x0 - left, trim.y0 - bottom, trim.x1 + right, trim.y1 + top);

    const bool overlaps =
        limit.x1 > bleed.x0 && limit.x0 < bleed.x1 && limit.y1 > bleed.y0 && limit.y0 < bleed.y1;
    return overlaps ? bleed.clippedTo(limit) : bleed;
}

} // namespace pdf::imposition::grid
