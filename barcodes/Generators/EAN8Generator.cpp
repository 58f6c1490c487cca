/*
 * Builds and draws an EAN-8 symbol from a main text that may be incomplete. Encoding and drawing
 * both start from the repaired eight-digit text, so the printed digits match the bars, while
 * Validate() judges the text as it was set. size() works from the settings and the font metrics
 * without encoding, so it must be kept in step with the offsets used in draw().
 */
#include "barcodes/Generators/EAN8Generator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/ZintBridge.h"

namespace BarcodesLib {

using namespace RetailLayout;

EAN8Generator::EAN8Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setMainText("12345670");
}

// For "1234567" the weighted sum is 3+2+9+4+15+6+21 = 60, which gives the check digit 0 of the
// default text.
char EAN8Generator::crc(const std::string& digits)
{
    // Seven digits weighted from the left end with 3 on the last one as well.
    return computeCrcEAN13(digits);
}

std::string EAN8Generator::fixedText(const std::string& text, bool addCheckDigit)
{
    return repairedDigits(text, 7, crc, addCheckDigit);
}

void EAN8Generator::Fix()
{
    setMainText(fixedText(mainText(), false));
}

int EAN8Generator::Validate() const
{
    return validateDigitText(mainText(), 7, crc);
}

BarcodeData EAN8Generator::make() const
{
    // Seven digits make zint draw EAN-8, with the check digit it computes.
    return encodeSymbol({BARCODE_EANX, DATA_MODE}, fixedMainText().substr(0, 7));
}

double EAN8Generator::borderLineHeight() const
{
    return lineHeight() + sdDefBorderLineHeightDelta;
}

TextMetrics EAN8Generator::fontProperties(const ITextMeasurement* measurement) const
{
    return digitMetrics(measurement, *this, "6789", 26 * lineWidth());
}

Size EAN8Generator::size(const ITextMeasurement* measurement) const
{
    // Both side zones are added together: draw() moves the bars right by one zone for "<" and puts
    // ">" in the other.
    const int modules = 67 + (lightMarginIndicator() ? 2 * kSideZone : 0);
    const bool textShown = showHumanReadableText();
    const double digitsHeight = textShown ? fontProperties(measurement).height : 0;
    return {modules * lineWidth(), symbolHeight(lineHeight(), textShown, digitsHeight)};
}

void EAN8Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const double lw = lineWidth();
    const double guardHeight = borderLineHeight();
    const bool textShown = showHumanReadableText();
    const bool indicators = lightMarginIndicator();
    const double x0 = origin.x + (indicators ? kSideZone * lw : 0);

    const BarcodeData data = make();
    // The edges pair up as guard bars at modules 0-3, 31-36 and 64-67, which leaves 28 modules on
    // either side of the centre, seven for each of four digits. Without digits the remaining bars
    // grow to the guards' height.
    if (!data.data.empty())
        drawGuardedBars(Drawer(canvas, lw), data.data[0], {0, 3, 31, 36, 64, 67}, {x0, origin.y}, lw, guardHeight,
                        textShown ? lineHeight() : guardHeight, widthAdjustment());
    if (!textShown && !indicators)
        return;

    const TextMetrics digits = fontProperties(measurement);
    const TextFont font = humanReadableFont(*this, digits);
    const double digitsTop = origin.y + lineHeight() + sdDefTextDelta;
    if (textShown) {
        const std::string text = fixedMainText();
        canvas->drawText(text.substr(0, 4), {x0 + 3 * lw, digitsTop}, font, 28 * lw, 1, ICanvas::AlignCenter);
        canvas->drawText(text.substr(4, 4), {x0 + 36 * lw, digitsTop}, font, 28 * lw, 1, ICanvas::AlignCenter);
    }
    if (indicators) {
        // Without digits the indicators end level with the guard bars.
        const double top = textShown ? digitsTop : origin.y + guardHeight - digits.height;
        canvas->drawText(">", {x0 + 67 * lw, top}, font, kSideZone * lw, 1, ICanvas::AlignRight);
        canvas->drawText("<", {origin.x, top}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
    }
}

} // namespace BarcodesLib
