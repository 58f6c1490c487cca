/*
 * Works out where marks go on a sheet side. A base rectangle, either the sheet or its content, is
 * narrowed to a strip by sideStrip, cut to length by alignAlongSide and moved by the offsets from
 * sideOffset. Coordinates grow to the right and upwards, so the top side is at y1.
 */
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
    // The result is ignored because an empty rectangle is an acceptable answer here;
    // registrationBase checks it instead.
    helpers::computeSheetCropRect(sheet, content);
    return content;
}

PointTemplate<double> sheetShift(const sImpositionStatus& status, const PointTemplate<double>& backShift)
{
    // Goes by the index alone: sides count from 0, so 1, 3 and 5 are shifted.
    return status.sheetIndex % 2 == 1 ? backShift : PointTemplate<double>();
}

std::optional<RectTemplate<double>> registrationBase(const Sheet& sheet, const sImpositionStatus& status,
                                                     bool relativeToContent, const PointTemplate<double>& backShift)
{
    if (relativeToContent) {
        RectTemplate<double> content;
        if (!helpers::computeSheetCropRect(sheet, content))
            return std::nullopt;
        return content;
    }
    // Applied to the sheet base only; a content base is returned without the shift.
    const PointTemplate<double> shift = sheetShift(status, backShift);
    return sheetRect(sheet).translated(shift.x, shift.y);
}

void appendMarkImage(Sheet& sheet, const std::string& path, const PointTemplate<double>& lowerLeft,
                     const SizeTemplate<double>& size)
{
    ImageParameters image;
    image.strImageName = path;
    image.rectTarget = {lowerLeft.x, lowerLeft.y, lowerLeft.x + size.width, lowerLeft.y + size.height};
    sheet.images.push_back(std::move(image));
}

RectTemplate<double> sideStrip(const RectTemplate<double>& base, eSheetSide side, double depth, bool inside)
{
    // For a base of 0 to 100 across and 0 to 200 up with depth 10, the top strip spans y 200 to
    // 210 outside and 190 to 200 inside.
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
    // Reached only by a value that none of the cases lists.
    return {};
}

bool isVerticalSide(eSheetSide side)
{
    return side == eSheetSide::Left || side == eSheetSide::Right || side == eSheetSide::CenterVertical;
}

RectTemplate<double> alignAlongSide(const RectTemplate<double>& strip, eSheetSide side, eSheetSideAlign alignment,
                                    double length)
{
    const bool alongY = isVerticalSide(side);
    const double low = alongY ? strip.y0 : strip.x0;
    const double high = alongY ? strip.y1 : strip.x1;
    // For a strip from y 0 to 200 and a length of 50, Near gives 0 to 50 on the left side but 150
    // to 200 on the right.
    const bool nearIsHigh = side == eSheetSide::Right;
    // Center is the default. The length is not clamped, so one longer than the strip sticks out
    // equally at both ends.
    double start = (low + high) / 2 - length / 2;
    if (alignment == eSheetSideAlign::Near)
        start = nearIsHigh ? high - length : low;
    else if (alignment == eSheetSideAlign::Far)
        start = nearIsHigh ? low : high - length;
    RectTemplate<double> aligned = strip;
    if (alongY) {
        aligned.y0 = start;
        aligned.y1 = start + length;
    } else {
        aligned.x0 = start;
        aligned.x1 = start + length;
    }
    return aligned;
}

// Only the component across the side changes its sign; the one along it passes through. Inside the
// top, an offsetY of 5 becomes -5, which is downwards and so deeper into the base.
PointTemplate<double> sideOffset(eSheetSide side, bool inside, double offsetX, double offsetY)
{
    switch (side) {
    case eSheetSide::Left:
        return {inside ? offsetX : -offsetX, offsetY};
    case eSheetSide::Top:
        return {offsetX, inside ? -offsetY : offsetY};
    case eSheetSide::Right:
        return {inside ? -offsetX : offsetX, offsetY};
    case eSheetSide::Bottom:
        return {offsetX, inside ? offsetY : -offsetY};
    // The centre sides have no outer edge to move away from, so `inside` does not matter.
    default:
        return {offsetX, offsetY};
    }
}

} // namespace pdf::imposition::marks
