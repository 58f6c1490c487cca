/*
 * Adds a mark on each side of the text line and hands the line itself to the base class. Without
 * indicators both methods behave as the base does. With them, the marks are placed first, then the
 * base draws from a shifted origin, and the symbol position it returns includes that shift.
 */
#include "barcodes/Properties/SimpleTextWithLightMargins.h"

#include <algorithm>

namespace BarcodesLib {

Size BaseSimpleTextWithLightMargins::simpleTextExpandSize(const Size& symbol, const ITextMeasurement* measurement,
                                                          bool indicators) const
{
    Size size = BaseSimpleText::simpleTextExpandSize(symbol, measurement);
    if (indicators)
        size.width += 2 * (measure("<", measurement).width + measure(">", measurement).width);
    return size;
}

Point BaseSimpleTextWithLightMargins::simpleTextDraw(ICanvas* canvas, const Size& symbol,
                                                     const ITextMeasurement* measurement, const Point& origin,
                                                     bool indicators) const
{
    if (!indicators)
        return BaseSimpleText::simpleTextDraw(canvas, symbol, measurement, origin);

    const TextMetrics mark = measure("<", measurement);
    const double w = mark.width;
    const std::string line = simpleText();
    // Without a text line the marks stand on the symbol's bottom edge.
    double top = symbol.height - mark.height;
    double boxWidth = symbol.width;
    if (showHumanReadableText() && !line.empty()) {
        const TextMetrics text = measure(line, measurement);
        // Bottom-aligned with the text line.
        top = (simpleTextBelow() ? symbol.height + simpleTextDistance() : 0) + text.height - mark.height;
        boxWidth = std::max(symbol.width, text.width);
    }

    const TextFont font{humanReadableTextFontFamily(), humanReadableTextFontStyle(), mark.fontSize, mark.fontScale,
                        false};
    canvas->drawText("<", {origin.x, origin.y + top}, font, 2 * w, 1, ICanvas::AlignLeft);
    // With w 2 and a box 30 wide, the left mark's box spans 0 to 4, the line's 4 to 34 and this
    // one 34 to 38.
    canvas->drawText(">", {origin.x + boxWidth + 2 * w, origin.y + top}, font, 2 * w, 1, ICanvas::AlignRight);
    return BaseSimpleText::simpleTextDraw(canvas, symbol, measurement, {origin.x + 2 * w, origin.y});
}

} // namespace BarcodesLib
