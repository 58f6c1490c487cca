/*
 * Joins the trim rectangles of the placed pages into one and stores it as the sheet's trim box. In
 * preview mode it also draws four guide lines along the box's edges. A sheet without a usable trim
 * rectangle keeps the trim box it had and gets no lines.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddTrimBoxAroundPages.h"

#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

SheetProcessor_AddTrimBoxAroundPages::SheetProcessor_AddTrimBoxAroundPages(bool preview)
    : m_preview(preview)
{
}

void SheetProcessor_AddTrimBoxAroundPages::Process(Sheet& sheet, const sImpositionStatus&,
                                                   const SheetImpositionParameters&) const
{
    RectTemplate<double> trim;
    for (const sPlacedPage& page : sheet.pages) {
        if (page.nPage == -1)
            continue;
        // The first rectangle replaces the empty start value instead of being united with it, so
        // the default coordinates cannot stretch the result.
        trim = trim.isEmpty() ? page.rcTrimTarget : trim.united(page.rcTrimTarget);
    }
    if (trim.isEmpty())
        return;
    sheet.trimBox = trim;
    if (!m_preview)
        return;

    const double W = sheet.size.width;
    const double H = sheet.size.height;
    LineParameters line;
    line.color = ColorUtility::Constants::kColorCmykCyan;
    line.width = 0.5;
    line.keepUnfiltered = true;
    line.shrinkTest = true;
    // Each line runs across the full sheet, not just along the box: two horizontal ones at y1 and
    // y0, then two vertical ones at x0 and x1.
    for (const auto& [from, to] : {std::pair<PointTemplate<double>, PointTemplate<double>>{{0, trim.y1}, {W, trim.y1}},
                                   {{0, trim.y0}, {W, trim.y0}},
                                   {{trim.x0, 0}, {trim.x0, H}},
                                   {{trim.x1, 0}, {trim.x1, H}}}) {
        line.pt1 = from;
        line.pt2 = to;
        sheet.lines.push_back(line);
    }
}

} // namespace pdf::imposition
