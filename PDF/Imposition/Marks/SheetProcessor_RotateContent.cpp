/*
 * Turns the content already on the sheet about the centre of its pages' united trim boxes, then
 * slides it back against the area it took. One transform does both: it first turns the content
 * around the origin, and the shift chosen by the pivots is added afterwards. Pages, gap strips,
 * lines and rectangles all go through that same transform, so they keep their places relative to
 * each other.
 */
#include "PDF/Imposition/Marks/SheetProcessor_RotateContent.h"

#include "PDF/Types/Transform2D.h"

#include <cmath>

namespace pdf::imposition {

SheetProcessor_RotateContent::SheetProcessor_RotateContent(eRotation angle, ePivot pivotH, ePivot pivotV)
    : m_angle(angle)
    , m_pivotH(pivotH)
    , m_pivotV(pivotV)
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

    // A clockwise turn about the content's centre that moves the centre to the origin.
    const int degrees = static_cast<int>(m_angle);
    const double radians = degrees * M_PI / 180;
    const double s = std::sin(radians);
    const double k = std::cos(radians);
    const PointTemplate<double> centre = content.center();
    Transform2D turn(k, -s, s, k, -(k * centre.x + s * centre.y), s * centre.x - k * centre.y);
    const RectTemplate<double> turnedContent = turn.mapBounds(content);

    const bool back = parameters.duplex && status.sheetIndex % 2 == 1;
    // Content from (0, 0) to (200, 100) turned by 90 degrees spans -50 to 50 by -100 to 100 here.
    // Near pivots shift it by (50, 0), which keeps its left edge at 0 and its top edge at 100.
    PointTemplate<double> shift;
    if (m_pivotH == ePivot::Center)
        shift.x = centre.x;
    else if ((m_pivotH == ePivot::Far) != back)
        shift.x = content.x1 - turnedContent.x1;
    else
        shift.x = content.x0 - turnedContent.x0;
    if (m_pivotV == ePivot::Center)
        shift.y = centre.y;
    else if (m_pivotV == ePivot::Near)
        shift.y = content.y1 - turnedContent.y1;
    else
        shift.y = content.y0 - turnedContent.y0;
    turn.translate(shift.x, shift.y);

    for (sPlacedPage& page : sheet.pages) {
        // The source rectangle stays as it is because it is in the page's own coordinates; the
        // angle carries the turn.
        page.angle = (degrees + page.angle) % 360;
        page.rcBleedTarget = turn.mapBounds(page.rcBleedTarget);
        page.rcTrimTarget = turn.mapBounds(page.rcTrimTarget);
    }
    const bool quarterTurn = m_angle == eRotation::Rotation90 || m_angle == eRotation::Rotation270;
    for (sGapRect& gap : sheet.gaps) {
        gap.rect = turn.mapBounds(gap.rect);
        // After a quarter turn, a strip between columns lies between rows.
        if (quarterTurn)
            gap.vertical = !gap.vertical;
    }
    for (LineParameters& line : sheet.lines) {
        line.pt1 = turn.map(line.pt1);
        line.pt2 = turn.map(line.pt2);
        // Keep turned upright and level lines exact despite the sine's rounding.
        if (std::fabs(line.pt1.x - line.pt2.x) < 0.00001)
            line.pt2.x = line.pt1.x;
        if (std::fabs(line.pt1.y - line.pt2.y) < 0.00001)
            line.pt2.y = line.pt1.y;
    }
    for (RectParameters& rect : sheet.rects)
        rect.rect = turn.mapBounds(rect.rect);
}

} // namespace pdf::imposition
