/*
 * Encodes six digits as a UPC-E symbol and derives their check digit from the UPC-A number they
 * stand for. The number system is kept apart from the main text, yet it enters the check digit, so
 * changing it can make a stored check digit wrong. An eight-digit text that includes the number
 * system is only understood by Fix, which has to run before such a text is validated or drawn.
 * Encoding and drawing otherwise repair the text on the fly through fixedContent.
 */
#include "barcodes/Generators/UPCEGenerator.h"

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

UPCEGenerator::UPCEGenerator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setDefHumanReadableTextSize(8);
    setMainText("0123456");
}

std::string UPCEGenerator::toUPCA(const std::string& six)
{
    // The last digit selects where the zeros go back in: 123450 gives 1200000345, 123453 gives
    // 1230000045, 123454 gives 1234000005 and 123456 gives 1234500006. at() throws
    // std::out_of_range for fewer than six digits.
    switch (six.at(5)) {
    case '0':
    case '1':
    case '2':
        return six.substr(0, 2) + six[5] + "0000" + six.substr(2, 3);
    case '3':
        return six.substr(0, 3) + "00000" + six.substr(3, 2);
    case '4':
        return six.substr(0, 4) + "00000" + six[4];
    default:
        return six.substr(0, 5) + "0000" + six[5];
    }
}

char UPCEGenerator::crc(int numberSystem, const std::string& six)
{
    return computeCrcUPCA(std::to_string(numberSystem) + toUPCA(six));
}

bool UPCEGenerator::checkAgainstUPCERequirements(const std::string& text)
{
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), isDigit))
        return false;
    // Each number is accepted in one form only. 121453 would expand to 1210000045, which 120451
    // already stands for; 123054 likewise equals 123053, and 123405 equals 123454.
    switch (text[5]) {
    case '0':
    case '1':
    case '2':
        return true;
    case '3':
        return text[2] > '2';
    case '4':
        return text[3] != '0';
    default:
        return text[4] != '0';
    }
}

CheckDigitRule UPCEGenerator::checkDigitRule() const
{
    // The number system is copied into the rule, so a rule kept across a change of system would go
    // on using the old one; callers here ask for a fresh one each time.
    return [system = m_numberSystem](const std::string& six) { return crc(system, six); };
}

std::string UPCEGenerator::fixedContent(const std::string& text, bool addCheckDigit) const
{
    return repairedDigits(text, 6, checkDigitRule(), addCheckDigit);
}

void UPCEGenerator::checkForFullLengthContent()
{
    const std::string text = mainText();
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), isDigit))
        return;
    // The check digit is tested under the system in the text, not the current one. "01234565"
    // passes: 123456 expands to 1234500006, whose check digit under system 0 is 5, so the system
    // becomes 0 and the text "1234565".
    const int system = text[0] - '0';
    const std::string six = text.substr(1, 6);
    // One failed test leaves both the text and the number system untouched. Refusing systems above
    // 1 also keeps m_numberSystem at 0 or 1, as the setter does.
    if (system > 1 || !checkAgainstUPCERequirements(six) || text[7] != crc(system, six))
        return;
    m_numberSystem = system;
    setMainText(text.substr(1));
}

void UPCEGenerator::Fix()
{
    // This has to come first: fixedContent cuts to seven digits and would take the number system
    // for the first data digit.
    checkForFullLengthContent();
    setMainText(fixedContent(mainText(), false));
}

int UPCEGenerator::Validate() const
{
    const std::string text = mainText();
    // Eight digits are TooLong here, even when Fix could take the number system from them.
    const int shape = digitTextShape(text, 6);
    if (shape != Validation::Ok)
        return shape;
    if (!checkAgainstUPCERequirements(text.substr(0, 6)))
        return Validation::NotEncodable;
    return hasWrongCheckDigit(text, 6, checkDigitRule()) ? Validation::WrongCheckDigit : Validation::Ok;
}

BarcodeData UPCEGenerator::make() const
{
    // zint appends the check digit itself.
    return encodeSymbol({BARCODE_UPCE, DATA_MODE}, numberSystemString() + fixedMainText().substr(0, 6));
}

double UPCEGenerator::borderLineHeight() const
{
    return lineHeight() + sdDefBorderLineHeightDelta;
}

TextMetrics UPCEGenerator::fontProperties(const ITextMeasurement* measurement) const
{
    return digitMetrics(measurement, *this, "356789", 28 * lineWidth());
}

Size UPCEGenerator::size(const ITextMeasurement* measurement) const
{
    const bool textShown = showHumanReadableText();
    // The bars take 3 + 42 + 6 = 51 modules; the side zones hold only digits, so they are reserved
    // only with text.
    const int modules = 51 + (textShown ? 2 * kSideZone : 0);
    const double digitsHeight = textShown ? fontProperties(measurement).height : 0;
    return {modules * lineWidth(), symbolHeight(lineHeight(), textShown, digitsHeight)};
}

void UPCEGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const double lw = lineWidth();
    const double guardHeight = borderLineHeight();
    const bool textShown = showHumanReadableText();
    const double x0 = origin.x + (textShown ? kSideZone * lw : 0);
    // Six digits of 7 modules fill columns 3 to 44, between the 3-module start guard and the
    // 6-module end guard.
    drawGuardedBars(Drawer(canvas, lw), data.data[0], {0, 3, 45, 51}, {x0, origin.y}, lw, guardHeight,
                    textShown ? lineHeight() : guardHeight, widthAdjustment());
    if (!textShown)
        return;

    const std::string digits = fixedMainText();
    const TextFont font = humanReadableFont(*this, fontProperties(measurement));
    const double top = origin.y + lineHeight() + sdDefTextDelta;
    // The box starts one module after the start guard and ends at 4 + 41 = 45, where the end guard
    // begins.
    canvas->drawText(digits.substr(0, 6), {x0 + 4 * lw, top}, font, 41 * lw, 1, ICanvas::AlignCenter);
    canvas->drawText(digits.substr(6, 1), {x0 + 51 * lw, top}, font, kSideZone * lw, 1, ICanvas::AlignRight);
    canvas->drawText(numberSystemString(), {origin.x, top}, font, kSideZone * lw, 1, ICanvas::AlignLeft);
}

} // namespace BarcodesLib
