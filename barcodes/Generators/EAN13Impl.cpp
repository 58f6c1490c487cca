#include "barcodes/Generators/EAN13Impl.h"

#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailAddon.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

using namespace RetailLayout;

EAN13Impl::EAN13Impl() : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setAddonJustify(false);
    setAddonAutoTextSize(true);
    setAddonTextSize(7);
    setAddonFontFamily("Barcode_OCRB");
    setAddonFontStyle("Regular");
}

double EAN13Impl::borderLineHeight() const
{
    return lineHeight() + kGuardExtension;
}

TextMetrics EAN13Impl::mainFontProperties(const ITextMeasurement* measurement) const
{
    return digitMetrics(measurement, *this, "56789", 32 * lineWidth());
}

TextMetrics EAN13Impl::addonFontProperties(const ITextMeasurement* measurement) const
{
    return RetailAddon::metrics(measurement, *this, mainFontProperties(measurement));
}

BarcodeData EAN13Impl::makeMain() const
{
    // zint appends the check digit itself.
    return encodeSymbol({BARCODE_EANX, DATA_MODE}, eanMainText().substr(0, 12));
}

Size EAN13Impl::size(const ITextMeasurement* measurement) const
{
    const bool textShown = showHumanReadableText();
    const RetailAddon addon(eanAddonText());
    int modules = 95;
    if (addon.present())
        modules += addon.modules() + m_distanceToAddon;
    if (textShown)
        modules += kSideZone;
    if (lightMarginIndicator())
        modules += kSideZone;
    const double digitsHeight = textShown ? mainFontProperties(measurement).height : 0;
    return {modules * lineWidth(), symbolHeight(lineHeight(), textShown, digitsHeight)};
}

void EAN13Impl::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const double lw = lineWidth();
    const double guardHeight = borderLineHeight();
    const bool textShown = showHumanReadableText();
    const double x0 = origin.x + (textShown ? kSideZone * lw : 0);

    const BarcodeData main = makeMain();
    if (!main.data.empty())
        drawGuardedBars(Drawer(canvas, lw), main.data[0], {0, 3, 45, 50, 92, 95}, {x0, origin.y}, lw, guardHeight,
                        textShown ? lineHeight() : guardHeight, widthAdjustment());

    const double digitsTop = origin.y + lineHeight() + kTextGap;
    if (textShown) {
        const std::string digits = eanMainText();
        const TextFont font = humanReadableFont(*this, mainFontProperties(measurement));
        canvas->drawText(digits.substr(0, 1), {origin.x, digitsTop}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
        canvas->drawText(digits.substr(1, 6), {x0 + 3 * lw, digitsTop}, font, 42 * lw, 1, ICanvas::AlignCenter);
        canvas->drawText(digits.substr(7, 6), {x0 + 50 * lw, digitsTop}, font, 42 * lw, 1, ICanvas::AlignCenter);
    }

    const RetailAddon addon(eanAddonText());
    std::optional<TextMetrics> addonDigits;
    double indicatorX = x0 + 95 * lw;
    if (addon.present()) {
        if (textShown)
            addonDigits = addonFontProperties(measurement);
        const double addonX = x0 + (95 + m_distanceToAddon) * lw;
        addon.draw(canvas, *this, addonDigits, {addonX, origin.y}, guardHeight, lw, widthAdjustment());
        indicatorX = addonX + addon.modules() * lw;
    }

    if (lightMarginIndicator()) {
        const TextMetrics mark = measureAtTextSize(measurement, *this, ">");
        double top = origin.y + guardHeight - mark.height;
        if (addonDigits)
            // Bottom-aligned with the add-on's digits.
            top = origin.y + std::max(0.0, addonDigits->height - mark.height);
        else if (textShown)
            top = digitsTop;
        canvas->drawText(">", {indicatorX, top}, humanReadableFont(*this, mark), kSideZone * lw, 1,
                         ICanvas::AlignRight);
    }
}

} // namespace BarcodesLib
