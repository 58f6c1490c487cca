/*
 * Draws an L of two strokes at a chosen sheet corner by appending two line records to the sheet.
 * The corner point is found by measuring the two offsets inwards from the sheet's edges. Each
 * stroke then runs from that point towards the middle of the sheet for the configured length.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddAngleMark.h"

#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

SheetProcessor_AddAngleMark::SheetProcessor_AddAngleMark(eCornerPosition position, double offsetHorizontal,
                                                         double offsetVertical, double length, double width,
                                                         bool skipOddSheets)
    : m_position(position)
    , m_offsetHorizontal(offsetHorizontal)
    , m_offsetVertical(offsetVertical)
    , m_length(length)
    , m_width(width)
    , m_skipOddSheets(skipOddSheets)
{
}

void SheetProcessor_AddAngleMark::Process(Sheet& sheet, const sImpositionStatus& status,
                                          const SheetImpositionParameters&) const
{
    // With the option set, sheets with index 1, 3, 5 get no mark, while 0, 2, 4 do.
    if (m_skipOddSheets && status.sheetIndex % 2 == 1)
        return;
    const double W = sheet.size.width;
    const double H = sheet.size.height;
    const double u = m_offsetHorizontal;
    const double v = m_offsetVertical;
    const double L = m_length;
    // A stroke extends half its width to each side of its path, so the path is set in by that
    // half. With u = 10 and a width of 2, the vertical path at the left lies at x = 11 and its ink
    // covers 10 to 12.
    const double h = m_width / 2;

    // The strokes lie inside the corner point so that their outer edges meet exactly there.
    PointTemplate<double> vertical1, vertical2, horizontal1, horizontal2;
    // y grows upwards, so the top corners subtract from H and the bottom ones count from 0.
    switch (m_position) {
    case eCornerPosition::LeftTop:
        vertical1 = {u + h, H - v};
        vertical2 = {u + h, H - v - L};
        horizontal1 = {u, H - v - h};
        horizontal2 = {u + L, H - v - h};
        break;
    case eCornerPosition::RightTop:
        vertical1 = {W - u - h, H - v};
        vertical2 = {W - u - h, H - v - L};
        horizontal1 = {W - u, H - v - h};
        horizontal2 = {W - u - L, H - v - h};
        break;
    case eCornerPosition::LeftBottom:
        vertical1 = {u + h, v};
        vertical2 = {u + h, v + L};
        horizontal1 = {u, v + h};
        horizontal2 = {u + L, v + h};
        break;
    case eCornerPosition::RightBottom:
        vertical1 = {W - u - h, v};
        vertical2 = {W - u - h, v + L};
        horizontal1 = {W - u, v + h};
        horizontal2 = {W - u - L, v + h};
        break;
    }

    LineParameters stroke;
    stroke.color = ColorUtility::Constants::kColorSeparationAll;
    stroke.width = m_width;
    stroke.keepUnfiltered = true;
    stroke.shrinkTest = true;
    stroke.pt1 = vertical1;
    stroke.pt2 = vertical2;
    // The list receives a copy, so the same record can take the second stroke's end points with
    // the style unchanged.
    sheet.lines.push_back(stroke);
    stroke.pt1 = horizontal1;
    stroke.pt2 = horizontal2;
    sheet.lines.push_back(stroke);
}

} // namespace pdf::imposition
