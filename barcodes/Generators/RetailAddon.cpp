/*
 * Encodes the add-on digits once, on construction, and draws them above their bars. The caller
 * measures the digits with metrics and hands the result to draw, where their height sets how far
 * down the bars start.
 */
#include "barcodes/Generators/RetailAddon.h"

#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailConstants.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

RetailAddon::RetailAddon(const std::string& digits)
    : m_digits(digits)
    , m_data(makeAddonBarcodeData(digits))
{
}

void setDefaultAddonSettings(IAddon& settings)
{
    settings.setAddonJustify(false);
    settings.setAddonAutoTextSize(true);
    settings.setAddonTextSize(7);
    settings.setAddonFontFamily("Barcode_OCRB");
    settings.setAddonFontStyle("Regular");
}

TextMetrics RetailAddon::metrics(const ITextMeasurement* measurement, const IAddon& settings,
                                 const TextMetrics& mainDigits)
{
    // The scale counts too, so the add-on follows the main digits as drawn: size 10 at scale 0.9
    // gives 7.2.
    const double size =
        settings.addonAutoTextSize() ? mainDigits.fontSize * mainDigits.fontScale * 0.8 : settings.addonTextSize();
    // A fixed sample is measured, so the metrics do not depend on the add-on's own digits.
    return measurement->measureText("56789", settings.addonFontFamily(), settings.addonFontStyle(), 0, size);
}

void RetailAddon::draw(ICanvas* canvas, const IAddon& settings, const std::optional<TextMetrics>& digits,
                       const Point& at, double guardHeight, double moduleWidth, double widthAdjustment) const
{
    if (!present())
        return;
    // What the digits take at the top is taken off the bars' height, so the bottom stays at
    // guardHeight; without digits the bars get the full height.
    const double gap = digits ? digits->height + RetailConstants::sdDefTextDelta : 0;
    // Bars shorter than the add-on's digits leave its bars no room; drawn,
    // they would reach below the guard bars.
    if (gap < guardHeight)
        Drawer(canvas, moduleWidth)
            .drawBarcodeData(m_data.data, at.x, at.y + gap, {guardHeight - gap}, widthAdjustment);
    if (!digits)
        return;

    const TextFont font{settings.addonFontFamily(), settings.addonFontStyle(), digits->fontSize, digits->fontScale,
                        false};
    const double width = modules() * moduleWidth;
    if (!settings.addonJustify()) {
        canvas->drawText(m_digits, at, font, width, 1, ICanvas::AlignCenter);
        return;
    }
    // An add-on that is present has digits, so the divisor is not zero. Five digits over a width
    // of 20 get cells of 4, the third starting 8 from the left.
    const double cell = width / static_cast<double>(m_digits.size());
    for (std::size_t i = 0; i < m_digits.size(); ++i)
        canvas->drawText(m_digits.substr(i, 1), {at.x + static_cast<double>(i) * cell, at.y}, font, cell, 1,
                         ICanvas::AlignCenter);
}

} // namespace BarcodesLib
