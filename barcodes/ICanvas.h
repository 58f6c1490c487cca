#pragma once

#include "barcodes/Types.h"

#include <string>

namespace BarcodesLib {

// The client's drawing target. Lengths are millimetres, y downwards.
class ICanvas
{
public:
    enum eAlignment : int { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

    // One line of text in a box `boxWidth` wide whose top-left corner is
    // `position`; `alignment` places it in the box. The library passes 1 as `one`.
    virtual void drawText(const std::string& text, const Point& position, const TextFont& font, double boxWidth,
                          int one, int alignment) = 0;
    // A dark rectangle with its top-left corner at (x, y). `widthAdjustment`
    // (in [-1, 1], 0 for 2-D kinds) is the user's bar-width setting, which the
    // canvas may apply; the library passes 1 as `one`.
    virtual void fillRect(int one, double x, double y, double width, double height, double widthAdjustment) = 0;

protected:
    ~ICanvas() = default;
};

} // namespace BarcodesLib
