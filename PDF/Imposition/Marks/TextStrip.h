#pragma once

#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <optional>

namespace pdf::imposition::marks {

// Where a one-line text mark goes along a side of its base rectangle.
struct sTextStripSettings
{
    eSheetSide side = eSheetSide::Bottom;
    eSheetSideAlign alignment = eSheetSideAlign::Near;
    double offsetX = 0;
    double offsetY = 0;
    double fontSize = 0;
    bool flip = false; // turned by a further 180 degrees
};

struct sTextStrip
{
    RectTemplate<double> target;
    std::int32_t angle = 0;
    eTextAlign align = eTextAlign::Left;
};

// The strip one font size deep along the side: outside `base`, or inside it when
// `inside` is set; nothing when `base` is empty. A positive offset across the side
// moves the text away from the base edge outside and deeper into the base inside.
std::optional<sTextStrip> placeTextStrip(const sTextStripSettings& settings, const RectTemplate<double>& base,
                                         bool inside);

} // namespace pdf::imposition::marks
