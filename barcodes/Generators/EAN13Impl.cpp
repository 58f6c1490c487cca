/*
 * Lays out and draws an EAN-13 symbol for the texts that a derived class supplies. size adds up
 * modules and scales them by the line width, and draw places bars, digits and add-on by the same
 * module counts, so a change to one has to be matched in the other. The main bars come from
 * makeMain, while the add-on goes through RetailAddon.
 */
#include "barcodes/Generators/EAN13Impl.h"

#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailAddon.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

using namespace RetailLayout;

EAN13Impl::EAN13Impl()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setDefaultAddonSettings(*this);
}

double EAN13Impl::borderLineHeight() const
{
    return lineHeight() + sdDefBorderLineHeightDelta;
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
    // Guards of 3, 5 and 3 modules and two halves of 42 make 95.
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
    // The first digit stands left of the bars, so showing the text moves them right by one side
    // zone, which size counts as well.
    const double x0 = origin.x + (textShown ? kSideZone * lw : 0);

    const BarcodeData main = makeMain();
    // The number pairs bound the guards: modules 0 to 3, 45 to 50 and 92 to 95. Without digits
    // below them the data bars grow to the guards' height.
    if (!main.data.empty())
        drawGuardedBars(Drawer(canvas, lw), main.data[0], {0, 3, 45, 50, 92, 95}, {x0, origin.y}, lw, guardHeight,
                        textShown ? lineHeight() : guardHeight, widthAdjustment());

    const double digitsTop = origin.y + lineHeight() + sdDefTextDelta;
    if (textShown) {
        // "1234567890128" prints as 1, 234567 and 890128, the last two centred under their halves.
        // substr throws when its start lies past the end, so eanMainText must not return fewer
        // than 7 characters.
        const std::string digits = eanMainText();
        const TextFont font = humanReadableFont(*this, mainFontProperties(measurement));
        canvas->drawText(digits.substr(0, 1), {origin.x, digitsTop}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
        canvas->drawText(digits.substr(1, 6), {x0 + 3 * lw, digitsTop}, font, 42 * lw, 1, ICanvas::AlignCenter);
        canvas->drawText(digits.substr(7, 6), {x0 + 50 * lw, digitsTop}, font, 42 * lw, 1, ICanvas::AlignCenter);
    }

    // With the default distance of 7 the add-on is placed 102 modules right of x0.
    drawAddonAndIndicator(*this, canvas, measurement, RetailAddon(eanAddonText()), origin, x0 + 95 * lw,
                          x0 + (95 + m_distanceToAddon) * lw, [&](double) { return digitsTop; });
}

} // namespace BarcodesLib
