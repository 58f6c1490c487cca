#pragma once

#include "barcodes/Properties/SimpleText.h"

namespace BarcodesLib {

// The text line with the light-margin indicators "<" and ">" on either side;
// the kinds pass their `lightMarginIndicator` as `indicators`.
class BaseSimpleTextWithLightMargins : public BaseSimpleText
{
public:
    // Without indicators, as `BaseSimpleText`; with them twice the widths of
    // "<" and ">" wider.
    Size simpleTextExpandSize(const Size& symbol, const ITextMeasurement* measurement, bool indicators) const;
    // With indicators, the text line and the symbol move right by twice the
    // width of "<".
    Point simpleTextDraw(ICanvas* canvas, const Size& symbol, const ITextMeasurement* measurement, const Point& origin,
                         bool indicators) const;
};

} // namespace BarcodesLib
