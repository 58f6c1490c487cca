#include "PDF/Imposition/Marks/SheetProcessor_RotateContent.h"

#include <algorithm>
#include <cmath>

namespace pdf::imposition {

namespace {

// A clockwise turn about a centre that moves the centre to the origin, then a shift.
struct sTurn
{
    double s;
    double k;
    PointTemplate<double> centre;
    PointTemplate<double> shift;

    PointTemplate<double> operator()(const PointTemplate<double>& p) const
    {
        const double x = k * p.x + s * p.y - (k * centre.x + s * centre.y);
        const double y = -s * p.x + k * p.y + (s * centre.x - k * centre.y);
        return {x + shift.x, y + shift.y};
    }
};

RectTemplate<double> boundsOf(const RectTemplate<double>& rect, const sTurn& map)
{
    const PointTemplate<double> corners[] = {
        map({rect.x0, rect.y0}), map({rect.x1, rect.y0}), map({rect.x1, rect.y1}), map({rect.x0, rect.y1})};
    RectTemplate<double> bounds(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const PointTemplate<double>& corner : corners)
        bounds = bounds.united({corner.x, corner.y, corner.x, corner.y});
    return bounds;
}

} // namespace

SheetProcessor_RotateContent::SheetProcessor_RotateContent(eRotation angle, ePivot pivotH, ePivot pivotV)
    : m_angle(angle), m_pivotH(pivotH), m_pivotV(pivotV)
{
}

void SheetProcessor_RotateContent::Process(Sheet& sheet, const sImpositionStatus& status,
                                           const SheetImpositionParameters& parameters) const
{
    RectTemplate<double> content;
    for (const sPlacedPage& page : sheet.pages)
        content = content.isEmpty() ? page.rcTrimTarget : content.united(page.rcTrimTarget);
    if (content.isEmpty())
        return;

    const int degrees = static_cast<int>(m_angle);
    const double radians = degrees * M_PI / 180;
    sTurn turn{std::sin(radians), std::cos(radians), content.center(), {}};
    const RectTemplate<double> turnedContent = boundsOf(content, turn); // not shifted yet

    const bool back = parameters.duplex && status.sheetIndex % 2 == 1;
    if (m_pivotH == ePivot::Center)
        turn.shift.x = turn.centre.x;
    else if ((m_pivotH == ePivot::Far) != back)
        turn.shift.x = content.x1 - turnedContent.x1;
    else
        turn.shift.x = content.x0 - turnedContent.x0;
    if (m_pivotV == ePivot::Center)
        turn.shift.y = turn.centre.y;
    else if (m_pivotV == ePivot::Near)
        turn.shift.y = content.y1 - turnedContent.y1;
    else
        turn.shift.y = content.y0 - turnedContent.y0;

    for (sPlacedPage& page : sheet.pages) {
        page.angle = (degrees + page.angle) % 360;
        page.rcBleedTarget = boundsOf(page.rcBleedTarget, turn);
        page.rcTrimTarget = boundsOf(page.rcTrimTarget, turn);
    }
    const bool quarterTurn = m_angle == eRotation::Rotation90 || m_angle == eRotation::Rotation270;
    for (sGapRect& gap : sheet.gaps) {
        gap.rect = boundsOf(gap.rect, turn);
        if (quarterTurn)
            gap.vertical = !gap.vertical;
    }
    for (LineParameters& line : sheet.lines) {
        line.pt1 = turn(line.pt1);
        line.pt2 = turn(line.pt2);
        // Keep turned upright and level lines exact despite the sine's rounding.
        if (std::fabs(line.pt1.x - line.pt2.x) < 0.00001)
            line.pt2.x = line.pt1.x;
        if (std::fabs(line.pt1.y - line.pt2.y) < 0.00001)
            line.pt2.y = line.pt1.y;
    }
    for (RectParameters& rect : sheet.rects)
        rect.rect = boundsOf(rect.rect, turn);
}

} // namespace pdf::imposition
