#include "PDF/Imposition/Marks/MarkPlacement.h"

#include "PDF/Imposition/SheetHelpers.h"

namespace pdf::imposition::marks {

RectTemplate<double> sheetRect(const Sheet& sheet)
{
    return {0, 0, sheet.size.width, sheet.size.height};
}

RectTemplate<double> contentRect(const Sheet& sheet)
{
    RectTemplate<double> content;
    helpers::computeSheetCropRect(sheet, content);
    return content;
}

PointTemplate<double> sheetShift(const sImpositionStatus& status, const PointTemplate<double>& backShift)
{
    return status.sheetIndex % 2 == 1 ? backShift : PointTemplate<double>();
}

RectTemplate<double> sideStrip(const RectTemplate<double>& base, eSheetSide side, double depth, bool inside)
{
    const auto [x0, y0, x1, y1] = base;
    const PointTemplate<double> centre = base.center();
    switch (side) {
    case eSheetSide::Left:
        return inside ? RectTemplate<double>(x0, y0, x0 + depth, y1) : RectTemplate<double>(x0 - depth, y0, x0, y1);
    case eSheetSide::Top:
        return inside ? RectTemplate<double>(x0, y1 - depth, x1, y1) : RectTemplate<double>(x0, y1, x1, y1 + depth);
    case eSheetSide::Right:
        return inside ? RectTemplate<double>(x1 - depth, y0, x1, y1) : RectTemplate<double>(x1, y0, x1 + depth, y1);
    case eSheetSide::Bottom:
        return inside ? RectTemplate<double>(x0, y0, x1, y0 + depth) : RectTemplate<double>(x0, y0 - depth, x1, y0);
    case eSheetSide::CenterVertical:
        return {centre.x - depth / 2, y0, centre.x + depth / 2, y1};
    case eSheetSide::CenterHorizontal:
        return {x0, centre.y - depth / 2, x1, centre.y + depth / 2};
    }
    return {};
}

bool isVerticalSide(eSheetSide side)
{
    return side == eSheetSide::Left || side == eSheetSide::Right || side == eSheetSide::CenterVertical;
}

} // namespace pdf::imposition::marks
