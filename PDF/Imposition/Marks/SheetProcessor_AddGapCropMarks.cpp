/*
 * Draws line marks on the centre line of each gap strip whose type matches the configured one.
 * Process derives two marks per strip, one beyond each end, and hands them to addMark, which may
 * drop a mark that would reach into the grid before styling it and passing it to
 * marks::appendMarkPair. Everything is read from sheet.gaps, so the gaps must be on the sheet
 * before this step runs.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddGapCropMarks.h"

#include "PDF/Imposition/Marks/MarkPair.h"
#include "PDF/Objects/ColorUtility.h"

#include <algorithm>
#include <cmath>

namespace pdf::imposition {

namespace {

// The area the mark's stroke covers.
RectTemplate<double> strokeBox(const PointTemplate<double>& from, const PointTemplate<double>& to, double width)
{
    const double half = width / 2;
    // The tolerance of 0.1 absorbs rounding in the x values. The stroke widens the box only across
    // the line, half the width to each side, and the ends are not extended.
    const bool vertical = std::fabs(from.x - to.x) < 0.1;
    const double growX = vertical ? half : 0;
    const double growY = vertical ? 0 : half;
    return {std::min(from.x, to.x) - growX, std::min(from.y, to.y) - growY, std::max(from.x, to.x) + growX,
            std::max(from.y, to.y) + growY};
}

} // namespace

SheetProcessor_AddGapCropMarks::SheetProcessor_AddGapCropMarks(double margin, double length, double width, eColor color,
                                                               bool outsideOnly, eGapType gapType)
    : m_margin(margin)
    , m_length(length)
    , m_width(width)
    , m_color(color)
    , m_outsideOnly(outsideOnly)
    , m_gapType(gapType)
{
}

void SheetProcessor_AddGapCropMarks::Process(Sheet& sheet, const sImpositionStatus&,
                                             const SheetImpositionParameters&) const
{
    const double m = m_margin;
    const double L = m_length;
    for (const sGapRect& gap : sheet.gaps) {
        if (gap.type != m_gapType)
            continue;
        const RectTemplate<double>& r = gap.rect;
        if (gap.vertical) {
            const double x = (r.x0 + r.x1) / 2;
            // Marks start at the margin from the strip's end and run away from it. With a strip
            // from y 100 to 400, margin 5 and length 10, the upper mark runs from 405 to 415 and
            // the lower one from 95 to 85.
            addMark(sheet, {x, r.y1 + m}, {x, r.y1 + m + L}, m_outsideOnly);
            addMark(sheet, {x, r.y0 - m}, {x, r.y0 - m - L}, m_outsideOnly);
        } else {
            const double y = (r.y0 + r.y1) / 2;
            addMark(sheet, {r.x0 - m, y}, {r.x0 - m - L, y}, m_outsideOnly);
            addMark(sheet, {r.x1 + m, y}, {r.x1 + m + L, y}, m_outsideOnly);
        }
    }
}

void SheetProcessor_AddGapCropMarks::addMark(Sheet& sheet, const PointTemplate<double>& from,
                                             const PointTemplate<double>& to, bool outsideOnly) const
{
    if (outsideOnly) {
        const RectTemplate<double> box = strokeBox(from, to, m_width);
        // Gaps of the other types are tested as well, so a cut mark is also dropped where it meets
        // a fold gap.
        const bool insideGrid = std::any_of(sheet.gaps.begin(), sheet.gaps.end(),
                                            [&](const sGapRect& gap) { return box.touches(gap.rect); });
        if (insideGrid)
            return;
    }
    marks::sMarkLineStyle style;
    style.color = ColorUtility::standardColorToString(m_color);
    style.width = m_width;
    style.dash = m_gapType == eGapType::Fold ? marks::eMarkDash::Dashed : marks::eMarkDash::Solid;
    marks::appendMarkPair(sheet, from, to, style);
}

} // namespace pdf::imposition
