/*
 * Builds a Code 39 symbol in one chain: DoFixData repairs the main text, fixedText adds the check
 * character if it is on, and make has zint encode the result. size, draw and Validate each call
 * make again, so nothing is cached and a changed setting takes effect at the next call. The
 * human-readable text starts from the same fixedText, which keeps it in step with the bars.
 */
#include "barcodes/Generators/Code39Generator.h"

#include "barcodes/Generators/Code39Family.h"
#include "barcodes/Generators/ModuleBars.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <cstring>

namespace BarcodesLib {

namespace {

// A character's check value is its position here.
constexpr char kCheckTable[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kCheckModulus = 43;

constexpr int kMaxUnitsKept = 73;
constexpr int kMaxUnitsValid = 74;

} // namespace

Code39Generator::Code39Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setMainText("barcode");
    setDefHumanReadableTextSize(8);
}

bool Code39Generator::isBadChar(char c) const
{
    return Code39Family::isBadChar(c, m_fullASCII);
}

int Code39Generator::sizeOfChar(char c) const
{
    return Code39Family::sizeOfChar(c, m_fullASCII);
}

std::string Code39Generator::DoFixData(const std::string& text) const
{
    return Code39Family::fixedText(text, m_fullASCII, kMaxUnitsKept);
}

char Code39Generator::crc(const std::string& text) const
{
    // For "CODE39" the positions 12, 24, 13, 14, 3 and 9 add up to 75, and 75 % 43 = 32 picks 'W'.
    // Characters outside the table, such as lower-case letters, add nothing.
    int sum = 0;
    for (char c : text) {
        if (const char* at = c != '\0' ? std::strchr(kCheckTable, c) : nullptr)
            sum += static_cast<int>(at - kCheckTable);
    }
    return kCheckTable[sum % kCheckModulus];
}

std::string Code39Generator::fixedText() const
{
    std::string text = DoFixData(mainText());
    if (m_checkDigit)
        text += crc(text);
    return text;
}

void Code39Generator::Fix()
{
    setMainText(fixedMainText());
}

std::string Code39Generator::simpleText() const
{
    const std::string text = fixedText();
    // The asterisks belong to the shown text only; make passes fixedText to zint without them.
    return !text.empty() && m_startStopShown ? "*" + text + "*" : text;
}

BarcodeData Code39Generator::make() const
{
    BarcodeData data = encodeSymbol({m_fullASCII ? BARCODE_EXCODE39 : BARCODE_CODE39, UNICODE_MODE}, fixedText());
    // The empty symbol carries the failed result on, so Validate still sees the failure although
    // there are bars to draw.
    return data.data.empty() ? Code39Family::emptySymbol(data.result) : data;
}

Size Code39Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(moduleBarsSize(make(), *this), measurement);
}

void Code39Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    const Point at = simpleTextDraw(canvas, moduleBarsSize(data, *this), measurement, origin);
    drawModuleBars(canvas, data, at, *this, widthAdjustment());
}

int Code39Generator::Validate() const
{
    // The typed text is checked here because make encodes the repaired one, where refused
    // characters are already gone.
    const int textRules = Code39Family::validateText(mainText(), m_fullASCII, kMaxUnitsValid);
    if (textRules != Validation::Ok)
        return textRules;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
