/*
 * Works out where a one-line text mark goes, how it is turned and to which end it is aligned. The
 * strip comes from the base rectangle, the side and the font size, and is then moved by the
 * offset; angle and alignment depend only on the side and the flip flag, so they are the same
 * inside and outside the base.
 */
#include "PDF/Imposition/Marks/TextStrip.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"

namespace pdf::imposition::marks {

namespace {

// Read along a side that runs up and down, a flipped text sees its ends swapped.
eSheetSideAlign readingAlignment(const sTextStripSettings& settings)
{
    if (!settings.flip || !isVerticalSide(settings.side))
        return settings.alignment;
    switch (settings.alignment) {
    case eSheetSideAlign::Near:
        return eSheetSideAlign::Far;
    case eSheetSideAlign::Far:
        return eSheetSideAlign::Near;
    default:
        return settings.alignment;
    }
}

std::int32_t textAngle(const sTextStripSettings& settings)
{
    // Without flip, text runs upwards at 270 on the left side and the vertical centre line, and
    // downwards at 90 on the right; flip adds 180 modulo 360.
    switch (settings.side) {
    case eSheetSide::Left:
    case eSheetSide::CenterVertical:
        return settings.flip ? 90 : 270;
    case eSheetSide::Right:
        return settings.flip ? 270 : 90;
    default:
        return settings.flip ? 180 : 0;
    }
}

PointTemplate<double> textOffset(const sTextStripSettings& settings, bool inside)
{
    PointTemplate<double> offset = sideOffset(settings.side, inside, settings.offsetX, settings.offsetY);
    // Inside the right edge the text reads downwards from the top corner.
    if (inside && settings.side == eSheetSide::Right)
        offset.y = -offset.y;
    return offset;
}

} // namespace

std::optional<sTextStrip> placeTextStrip(const sTextStripSettings& settings, const RectTemplate<double>& base,
                                         bool inside)
{
    if (base.isEmpty())
        return std::nullopt;
    const PointTemplate<double> offset = textOffset(settings, inside);
    sTextStrip strip;
    strip.target = sideStrip(base, settings.side, settings.fontSize, inside).translated(offset.x, offset.y);
    strip.angle = textAngle(settings);
    // The cast goes by number, so the enumerators of both enums must keep matching values.
    strip.align = static_cast<eTextAlign>(readingAlignment(settings));
    return strip;
}

} // namespace pdf::imposition::marks
