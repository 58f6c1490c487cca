/*
 * Lays out and draws a UPC-A symbol from the text and settings held by its base classes. Encoding
 * and drawing work on a repaired copy of the main text, and only Fix writes the repaired text
 * back. size and draw build the same add-on and font metrics independently, so a change to a zone
 * in one has to be repeated in the other or the drawing leaves its reserved area.
 */
#include "barcodes/Generators/UPCAGenerator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailAddon.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

using namespace RetailLayout;

UPCAGenerator::UPCAGenerator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setDefaultAddonSettings(*this);
    // The final 2 is the right check digit: the odd places of 12345678901 sum to 26, the even ones
    // to 20, and 3 * 26 + 20 = 98 is 2 short of 100.
    setMainText("123456789012");
    setAddonText("12345");
}

std::string UPCAGenerator::fixedMain(const std::string& text, bool addCheckDigit)
{
    return repairedDigits(text, 11, computeCrcUPCA, addCheckDigit);
}

void UPCAGenerator::Fix()
{
    setMainText(fixedMain(mainText(), false));
    setAddonText(fixedAddonText());
}

int UPCAGenerator::Validate() const
{
    const int code = validateDigitText(mainText(), 11, computeCrcUPCA);
    // An error in the main text wins; validate() is consulted only when that text passes.
    return code != Validation::Ok ? code : validate();
}

BarcodeData UPCAGenerator::makeMain() const
{
    // zint appends the check digit itself.
    return encodeSymbol({BARCODE_UPCA, DATA_MODE}, fixedMainText().substr(0, 11));
}

double UPCAGenerator::borderLineHeight() const
{
    return lineHeight() + sdDefBorderLineHeightDelta;
}

TextMetrics UPCAGenerator::mainFontProperties(const ITextMeasurement* measurement) const
{
    // The five-digit groups are drawn in boxes 35 modules wide, so fitting to 33 leaves them some
    // room.
    return digitMetrics(measurement, *this, "56789", 33 * lineWidth());
}

TextMetrics UPCAGenerator::addonFontProperties(const ITextMeasurement* measurement) const
{
    return RetailAddon::metrics(measurement, *this, mainFontProperties(measurement));
}

Size UPCAGenerator::size(const ITextMeasurement* measurement) const
{
    const bool textShown = showHumanReadableText();
    const RetailAddon addon(fixedAddonText());
    // With text and no add-on this comes to 9 + 95 + 9 = 113 modules, 37.29 mm at a module width
    // of 0.33. The left zone exists only for the first digit, so it goes when the text is hidden.
    int modules = 95 + (textShown ? kSideZone : 0);
    if (addon.present())
        // The gap to the add-on holds the check digit.
        modules += kSideZone + addon.modules() + (lightMarginIndicator() ? kSideZone : 0);
    else if (textShown || lightMarginIndicator())
        // The check digit and ">" share this zone.
        modules += kSideZone;
    const double digitsHeight = textShown ? mainFontProperties(measurement).height : 0;
    return {modules * lineWidth(), symbolHeight(lineHeight(), textShown, digitsHeight)};
}

void UPCAGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const double lw = lineWidth();
    const double guardHeight = borderLineHeight();
    const bool textShown = showHumanReadableText();
    const double x0 = origin.x + (textShown ? kSideZone * lw : 0);
    const RetailAddon addon(fixedAddonText());

    const BarcodeData main = makeMain();
    // Columns 0-9 are the start guard (3) and the first digit (7), 45-49 the centre guard, 85-94
    // the last digit and the end guard; the data zones between hold five digits of 7 modules each.
    // Without text the data bars take the guard height too, so the bars end level.
    if (!main.data.empty())
        drawGuardedBars(Drawer(canvas, lw), main.data[0], {0, 10, 45, 50, 85, 95}, {x0, origin.y}, lw, guardHeight,
                        textShown ? lineHeight() : guardHeight, widthAdjustment());

    if (textShown) {
        const std::string digits = fixedMainText();
        const TextFont font = humanReadableFont(*this, mainFontProperties(measurement));
        const double top = origin.y + lineHeight() + sdDefTextDelta;
        canvas->drawText(digits.substr(0, 1), {origin.x, top}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
        canvas->drawText(digits.substr(1, 5), {x0 + 10 * lw, top}, font, 35 * lw, 1, ICanvas::AlignCenter);
        canvas->drawText(digits.substr(6, 5), {x0 + 50 * lw, top}, font, 35 * lw, 1, ICanvas::AlignCenter);
        // Before an add-on this zone is a gap between two sets of bars, so the check digit is
        // centred in it; otherwise it is pushed to the symbol's outer edge.
        canvas->drawText(digits.substr(11, 1), {x0 + 95 * lw, top}, font, kSideZone * lw, 1,
                         addon.present() ? ICanvas::AlignCenter : ICanvas::AlignRight);
    }

    // Without the add-on, ">" stands over the check digit it shares its zone with.
    drawAddonAndIndicator(*this, canvas, measurement, addon, origin, x0 + 95 * lw, x0 + (95 + kSideZone) * lw,
                          [&](double markHeight) { return origin.y + guardHeight - 2 * markHeight; });
}

} // namespace BarcodesLib
