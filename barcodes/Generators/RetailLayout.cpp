/*
 * Measures the digits, works out how tall a symbol gets and draws its bars at two heights. Metrics
 * from digitMetrics feed both symbolHeight, which reserves the space, and humanReadableFont, which
 * draws at the measured size, so a caller has to use the same sample and width for both.
 */
#include "barcodes/Generators/RetailLayout.h"

#include "barcodes/Generators/RetailConstants.h"

#include <algorithm>

namespace BarcodesLib::RetailLayout {

TextMetrics digitMetrics(const ITextMeasurement* measurement, const BaseHumanReadableText& settings,
                         const std::string& sample, double fitWidth)
{
    if (settings.autoHumanReadableTextSize())
        return measurement->fitTextToWidth(sample, settings.humanReadableTextFontFamily(),
                                           settings.humanReadableTextFontStyle(), 0, fitWidth);
    return measureAtTextSize(measurement, settings, sample);
}

TextMetrics measureAtTextSize(const ITextMeasurement* measurement, const BaseHumanReadableText& settings,
                              const std::string& text)
{
    return measurement->measureText(text, settings.humanReadableTextFontFamily(), settings.humanReadableTextFontStyle(),
                                    0, settings.humanReadableTextSize());
}

TextFont humanReadableFont(const BaseHumanReadableText& settings, const TextMetrics& metrics)
{
    return {settings.humanReadableTextFontFamily(), settings.humanReadableTextFontStyle(), metrics.fontSize,
            metrics.fontScale, false};
}

double symbolHeight(double barHeight, bool textShown, double digitsHeight)
{
    const double extension = RetailConstants::sdDefBorderLineHeightDelta;
    if (!textShown)
        return barHeight + extension;
    // Digits start 0.33 below the data bars, beside the guards' 1.65 extension, so only what
    // passes it adds height: 3 mm digits under 22.85 mm bars give 24.5 + (3 + 0.33 - 1.65) =
    // 26.18, while digits up to 1.32 mm add nothing.
    return barHeight + extension + std::max(0.0, digitsHeight + RetailConstants::sdDefTextDelta - extension);
}

void drawGuardedBars(const Drawer& drawer, const std::vector<bool>& row, std::initializer_list<int> zoneEdges,
                     const Point& at, double moduleWidth, double guardHeight, double dataHeight, double widthAdjustment)
{
    bool guard = true;
    // The list needs at least one edge, as the loop looks one ahead; {0, 3, 45, 51} gives guard,
    // data, guard.
    for (auto edge = zoneEdges.begin(); edge + 1 != zoneEdges.end(); ++edge, guard = !guard)
        drawer.drawLines(row, *edge, *(edge + 1), at.x + *edge * moduleWidth, at.y, guard ? guardHeight : dataHeight,
                         widthAdjustment);
}

} // namespace BarcodesLib::RetailLayout
