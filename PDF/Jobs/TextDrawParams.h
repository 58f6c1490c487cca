#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <string>

namespace pdf {

// A sheet text as a text presenter draws it.
struct TextDrawParams
{
    std::string text; // UTF-8
    // Carried from the sheet; the outline presenter always draws in "Arial".
    eFont font = eFont::Helvetica;
    double fontSize = 0;
    RectTemplate<double> rectTarget;
    // Degrees: 0, 90, 180 or 270.
    std::int32_t angle = 0;
    // Along the reading direction: 0 left, 1 centre, 2 right; anything else reads as left.
    std::int32_t alignment = 0;
    // Without a colour nothing is drawn, not even the background.
    ColorPtr color;
    ColorPtr backgroundColor;
    // The least room between the text and the edge of its background.
    double backgroundMargin = 0;
    // Centre the text across the reading direction too.
    bool centerAcross = false;
    // OStreamPathParams' overprint bits.
    std::uint8_t overprint = 0;
};

} // namespace pdf
