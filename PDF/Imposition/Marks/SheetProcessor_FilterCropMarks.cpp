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

// Closed test; a comparison with a value that is not a number counts as meeting, so such
// a line is removed rather than drawn.
bool meets(const RectTemplate<double>& page, const RectTemplate<double>& box)
{
    return !(page.x1 < box.x0) && !(page.y1 < box.y0) && !(box.x1 < page.x0) && !(box.y1 < page.y0);
}

bool runsIntoAPage(const Sheet& sheet, const LineParameters& line)
{
    const RectTemplate<double> box = probeBox(line);
    const double shrink = line.shrinkTest ? line.width : 0;
    return std::any_of(sheet.pages.begin(), sheet.pages.end(), [&](const sPlacedPage& page) {
        const RectTemplate<double>& trim = page.rcTrimTarget;
        return meets({trim.x0 + shrink, trim.y0 + shrink, trim.x1 - shrink, trim.y1 - shrink}, box);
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
