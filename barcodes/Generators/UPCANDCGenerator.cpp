/*
 * Turns a drug code, with or without hyphens, into a UPC-A symbol and its printed line.
 * formattedMainText is the one place where the text is normalised: make takes its plain digits for
 * the bars, while draw and Fix take the chosen format. The format index also steers the layout,
 * since index 0 prints the digits between the guard bars and the others print one line below them.
 * size and draw each branch on that index and have to stay in step.
 */
#include "barcodes/Generators/UPCANDCGenerator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Drawer.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

using namespace RetailLayout;

// Names and patterns are paired by index. Each pattern holds ten "#", which with the two added in
// formattedMainText matches the 12 digits; index 0 has to stay the one without hyphens, as make,
// size and draw rely on it.
const char* const UPCANDCGenerator::sHrtNames[4] = {"No dashes", "4-4-2", "5-3-2", "5-4-1"};
const char* const UPCANDCGenerator::sHrtFormats[4] = {"##########", "####-####-##", "#####-###-##", "#####-####-#"};

namespace {

constexpr char kNumberSystem = '3';

} // namespace

UPCANDCGenerator::UPCANDCGenerator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    // The user's text size stays at the mixin's 4, unlike the other kinds of
    // the family: the default text size is the mixin's 8 already.
    setMainText("300000000001");
}

std::string UPCANDCGenerator::hrtFormats() const
{
    return joinedChoices(sHrtNames);
}

void UPCANDCGenerator::setHrtFormat(int format)
{
    // The index goes into sHrtFormats unchecked, so it is bounded here: -1 becomes 0 and 7 becomes
    // 3.
    m_hrtFormat = std::clamp(format, 0, 3);
}

std::string UPCANDCGenerator::formattedMainText(bool chosenFormat) const
{
    // Stripping the hyphens first lets a text already stored by Fix pass through again unchanged.
    // For example, "1234-5678-90" becomes 1234567890, then 31234567890, gets the check digit 6 and
    // in format 4-4-2 reads "31234-5678-906".
    std::string digits = digitsOf(mainText());
    if (digits.empty() || digits[0] != kNumberSystem)
        digits.insert(0, 1, kNumberSystem);
    // This pads short input and cuts long input alike, so a check digit that was typed in is
    // dropped and computed anew.
    digits.resize(11, '0');
    digits += computeCrcUPCA(digits);
    const std::string format = sHrtFormats[chosenFormat ? m_hrtFormat : 0];
    // The number system digit and the check digit stand outside the NDC's format.
    return fillPattern("#" + format + "#", digits);
}

void UPCANDCGenerator::Fix()
{
    setMainText(formattedMainText(true));
}

int UPCANDCGenerator::Validate() const
{
    const std::string text = mainText();
    // Stray characters have to be caught on the raw text, because digitsOf would drop them
    // silently. Hyphens are accepted at any position and in any number.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '-'; }))
        return Validation::InvalidCharacter;
    const std::string digits = digitsOf(text);
    const int shape = digitTextShape(digits, 11);
    if (shape != Validation::Ok)
        return shape;
    // The shape test has ensured at least 11 digits, so the first one exists.
    if (digits[0] != kNumberSystem)
        return Validation::NotCompliant;
    return hasWrongCheckDigit(digits, 11, computeCrcUPCA) ? Validation::WrongCheckDigit : Validation::Ok;
}

BarcodeData UPCANDCGenerator::make() const
{
    // zint appends the check digit itself.
    return encodeSymbol({BARCODE_UPCA, DATA_MODE}, formattedMainText(false).substr(0, 11));
}

double UPCANDCGenerator::borderLineHeight() const
{
    return lineHeight() + sdDefBorderLineHeightDelta;
}

TextMetrics UPCANDCGenerator::fontProperties(const ITextMeasurement* measurement) const
{
    return digitMetrics(measurement, *this, "36789", 33 * lineWidth());
}

Size UPCANDCGenerator::size(const ITextMeasurement* measurement) const
{
    // Both side zones are reserved even without text, because the marker "N" is still drawn in the
    // left one: 113 modules, 37.29 mm at 0.33.
    const double width = (kSideZone + 95 + kSideZone) * lineWidth();
    if (!showHumanReadableText())
        return {width, borderLineHeight()};
    const double digitsHeight = fontProperties(measurement).height;
    if (m_hrtFormat == 0)
        return {width, symbolHeight(lineHeight(), true, digitsHeight)};
    // The hyphenated line stands under the guard bars.
    return {width, borderLineHeight() + digitsHeight + sdDefTextDelta};
}

void UPCANDCGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const double lw = lineWidth();
    const double guardHeight = borderLineHeight();
    const bool textShown = showHumanReadableText();
    const double x0 = origin.x + kSideZone * lw;
    drawGuardedBars(Drawer(canvas, lw), data.data[0], {0, 10, 45, 50, 85, 95}, {x0, origin.y}, lw, guardHeight,
                    textShown ? lineHeight() : guardHeight, widthAdjustment());

    // Measured even when the text is hidden, since the size of the marker "N" derives from it.
    const TextMetrics digits = fontProperties(measurement);
    double top = origin.y + lineHeight() + sdDefTextDelta;
    if (textShown) {
        const std::string text = formattedMainText(true);
        const TextFont font = humanReadableFont(*this, digits);
        if (m_hrtFormat == 0) {
            canvas->drawText(text.substr(1, 5), {x0 + 10 * lw, top}, font, 35 * lw, 1, ICanvas::AlignCenter);
            canvas->drawText(text.substr(6, 5), {x0 + 50 * lw, top}, font, 35 * lw, 1, ICanvas::AlignCenter);
        } else {
            // Moves the line down by the guard bars' extension so that it clears them.
            top += sdDefBorderLineHeightDelta;
            // Drops the first and last characters, which are drawn in the side zones:
            // "31234-5678-906" leaves "1234-5678-90". The box of 85 modules starting at 5 is
            // centred under the 95 of the bars.
            canvas->drawText(text.substr(1, text.size() - 2), {x0 + 5 * lw, top}, font, 85 * lw, 1,
                             ICanvas::AlignCenter);
        }
        canvas->drawText(text.substr(0, 1), {origin.x, top}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
        // Counted from the end because hyphens make the text 14 characters long instead of 12.
        canvas->drawText(text.substr(text.size() - 1), {x0 + 95 * lw, top}, font, kSideZone * lw, 1,
                         ICanvas::AlignRight);
    }

    // "N" as wide as a "3" of the digits' size, standing on the digits' line
    // or, without it, on the bottom of the guard bars.
    const TextMetrics three = measurement->measureText(std::string(1, kNumberSystem), humanReadableTextFontFamily(),
                                                       humanReadableTextFontStyle(), 0, digits.fontSize);
    const TextMetrics marker =
        measurement->fitTextToWidth("N", humanReadableTextFontFamily(), humanReadableTextFontStyle(), 0, three.width);
    // Taking the gap off top gives the bar edge the digits hang from, so "N" ends level with the
    // data bars in format 0 and with the guard bars in the hyphenated formats.
    const double markerTop = textShown ? top - sdDefTextDelta - marker.height : origin.y + guardHeight - marker.height;
    canvas->drawText("N", {origin.x, markerTop}, humanReadableFont(*this, marker), kSideZone * lw, 1,
                     ICanvas::AlignLeft);
}

} // namespace BarcodesLib
