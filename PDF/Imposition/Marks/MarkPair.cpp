/*
 * Builds both lines of a mark from one set of end points and filter flags, so they cover the same
 * path and carry the same flags.
 */
#include "PDF/Imposition/Marks/MarkPair.h"

#include "PDF/Imposition/DashPatterns.h"
#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition::marks {

void appendMarkPair(Sheet& sheet, const PointTemplate<double>& from, const PointTemplate<double>& to,
                    const sMarkLineStyle& style)
{
    LineParameters underlay;
    underlay.pt1 = from;
    underlay.pt2 = to;
    underlay.color = ColorUtility::Constants::kColorSeparationAllEmpty;
    underlay.width = 1.5 * style.width;
    underlay.keepUnfiltered = style.keepUnfiltered;
    underlay.shrinkTest = style.shrinkTest;

    // Copied while the underlay is still solid and before it is moved from; dashes are then set on
    // the mark alone.
    LineParameters mark = underlay;
    mark.color = style.color;
    mark.width = style.width;
    if (style.dash == eMarkDash::Dashed)
        setupDashedLine(mark, style.width);
    else if (style.dash == eMarkDash::Dotted)
        setupDottedLine(mark, style.width);

    // The underlay goes in first so that the mark follows it in the list.
    sheet.lines.push_back(std::move(underlay));
    sheet.lines.push_back(std::move(mark));
}

} // namespace pdf::imposition::marks
