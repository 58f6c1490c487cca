#include "PDF/Imposition/Marks/SheetProcessor_FilterCropMarks.h"

#include <algorithm>
#include <cmath>

namespace pdf::imposition {

namespace {

// From one point past the line's first point to its own length beyond its second point,
// as wide as the line.
RectTemplate<double> probeBox(const LineParameters& line)
{
    const PointTemplate<double>& p1 = line.pt1;
    const PointTemplate<double>& p2 = line.pt2;
    const double h = line.width / 2;
    if (p1.x == p2.x) {
        const double length = std::fabs(p2.y - p1.y);
        if (p1.y < p2.y)
            return {p1.x - h, p1.y + 1, p1.x + h, p2.y + length};
        return {p1.x - h, p2.y - length, p1.x + h, p1.y - 1};
    }
    const double length = std::fabs(p2.x - p1.x);
    const double y0 = std::min(p1.y, p2.y) - h;
    const double y1 = std::max(p1.y, p2.y) + h;
    if (p1.x < p2.x)
        return {p1.x + 1, y0, p2.x + length, y1};
    return {p2.x - length, y0, p1.x - 1, y1};
}

bool runsIntoAPage(const Sheet& sheet, const LineParameters& line)
{
    const RectTemplate<double> box = probeBox(line);
    const double shrink = line.shrinkTest ? line.width : 0;
    return std::any_of(sheet.pages.begin(), sheet.pages.end(), [&](const sPlacedPage& page) {
        const RectTemplate<double>& trim = page.rcTrimTarget;
        // Closed test; a line whose numbers are not numbers meets every page and goes.
        return box.touches({trim.x0 + shrink, trim.y0 + shrink, trim.x1 - shrink, trim.y1 - shrink});
    });
}

} // namespace

void SheetProcessor_FilterCropMarks::Process(Sheet& sheet, const sImpositionStatus&,
                                             const SheetImpositionParameters&) const
{
    const auto removed = std::remove_if(sheet.lines.begin(), sheet.lines.end(), [&](const LineParameters& line) {
        return !line.keepUnfiltered && runsIntoAPage(sheet, line);
    });
    sheet.lines.erase(removed, sheet.lines.end());
}

} // namespace pdf::imposition
