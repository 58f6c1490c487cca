/*
 * Makes room for one text line beside a symbol and draws it there. Expanding and drawing measure
 * the same line with the same font, so the space reserved is the space used. A hidden or empty
 * line changes neither the size nor the origin.
 */
#include "barcodes/Properties/SimpleText.h"

#include <algorithm>

namespace BarcodesLib {

Size BaseSimpleText::simpleTextExpandSize(const Size& symbol, const ITextMeasurement* measurement) const
{
    const std::string line = simpleText();
    if (!showHumanReadableText() || line.empty())
        return symbol;
    const TextMetrics text = measure(line, measurement);
    return {std::max(symbol.width, text.width), symbol.height + text.height + m_distance};
}

Point BaseSimpleText::simpleTextDraw(ICanvas* canvas, const Size& symbol, const ITextMeasurement* measurement,
                                     const Point& origin) const
{
    const std::string line = simpleText();
    if (!showHumanReadableText() || line.empty())
        return origin;
    const TextMetrics text = measure(line, measurement);
    // The same width the expanded size reports, so the centred line stays inside the reserved
    // area.
    const double boxWidth = std::max(symbol.width, text.width);
    const Point textAt{origin.x, m_below ? origin.y + symbol.height + m_distance : origin.y};
    canvas->drawText(
        line, textAt,
        {humanReadableTextFontFamily(), humanReadableTextFontStyle(), text.fontSize, text.fontScale, false}, boxWidth,
        1, ICanvas::AlignCenter);
    // Half the excess of a wider text centres the symbol: text 40 over symbol 30 gives 5, while a
    // narrower text gives 0.
    return {origin.x + std::max(0.0, (text.width - symbol.width) / 2),
            m_below ? origin.y : origin.y + m_distance + text.height};
}

TextMetrics BaseSimpleText::measure(const std::string& text, const ITextMeasurement* measurement) const
{
    return measurement->measureText(text, humanReadableTextFontFamily(), humanReadableTextFontStyle(), 0,
                                    humanReadableTextSize());
}

} // namespace BarcodesLib
