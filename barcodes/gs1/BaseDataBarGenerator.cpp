/*
 * Repairs, checks, encodes and draws a single GTIN for the fixed-length DataBar kinds. Drawing and
 * measuring start from the repaired text, of which 13 digits go to the encoder, while Validate
 * looks at the raw text first. Derived classes supply the height of the symbol and of its rows.
 */
#include "barcodes/gs1/BaseDataBarGenerator.h"

#include "barcodes/Drawer.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kItemDigits = 13;
constexpr std::size_t kGtinDigits = 14;

bool isZeroOrOne(char c)
{
    return c == '0' || c == '1';
}

} // namespace

BaseDataBarGenerator::BaseDataBarGenerator(int symbology, FirstDigit firstDigit, const std::string& mainText,
                                           double textSize)
    : m_symbology(symbology)
    , m_firstDigit(firstDigit)
{
    setMainText(mainText);
    setDefHumanReadableTextSize(textSize);
}

// For 12345678901231 the digits at even indexes add up to 29 and count three times, the others add
// up to 22: 87 + 22 = 109, the rest is 9, and the check digit is 1.
int BaseDataBarGenerator::crc(const std::string& text, char* out) const
{
    const std::size_t count = std::min(text.size(), kItemDigits);
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += ctoi(text[i]) * (i % 2 == 0 ? 3 : 1);
    const int rest = sum % 10;
    // A rest of 0 needs its own case, since 10 - 0 is not a single digit.
    const char checkDigit = itoc(rest == 0 ? 0 : 10 - rest);
    if (out)
        *out = checkDigit;
    return !text.empty() && text.back() == checkDigit ? Validation::Ok : Validation::WrongCheckDigit;
}

std::string BaseDataBarGenerator::DoFixData(const std::string& text) const
{
    std::string digits = digitsOf(text);
    if (digits.empty())
        return std::string(m_firstDigit == FirstDigit::ZeroOrOne ? kItemDigits : kGtinDigits, '0');
    digits.resize(kGtinDigits, '0');
    // Must come before the check digit is computed, because the first digit enters the sum with
    // weight 3.
    if (m_firstDigit == FirstDigit::ZeroOrOne && !isZeroOrOne(digits.front()))
        digits.front() = '0';
    char checkDigit = '0';
    if (crc(digits, &checkDigit) != Validation::Ok)
        digits.back() = checkDigit;
    return digits;
}

int BaseDataBarGenerator::Validate() const
{
    const std::string text = mainText();
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    if (text.size() > kGtinDigits)
        return Validation::TooLong;
    // An empty text passes the digit test above and ends here.
    if (text.size() < kItemDigits)
        return Validation::BadLength;
    if (m_firstDigit == FirstDigit::ZeroOrOne && !isZeroOrOne(text.front()))
        return Validation::InvalidCharacter;
    // With 13 digits there is no check digit to compare.
    if (text.size() == kGtinDigits && crc(text, nullptr) != Validation::Ok)
        return Validation::WrongCheckDigit;
    return zint2validationResult(make().result);
}

BarcodeData BaseDataBarGenerator::make() const
{
    ZintOptions options{m_symbology, UNICODE_MODE};
    options.outputOptions = BARCODE_BOX;
    return encodeSymbol(options, simpleText().substr(0, kItemDigits));
}

Size BaseDataBarGenerator::symbolSize(const BarcodeData& data) const
{
    // Shared by size and draw, so the measured and the drawn symbol agree.
    return {data.width * sdDefLineWidth, symbolHeight()};
}

Size BaseDataBarGenerator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(symbolSize(make()), measurement);
}

void BaseDataBarGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    const Point at = simpleTextDraw(canvas, symbolSize(data), measurement, origin);
    Drawer(canvas, sdDefLineWidth).drawBarcodeData(data.data, at.x, at.y, rowHeights(), widthAdjustment());
}

BaseDataBarWithBarHeight::BaseDataBarWithBarHeight(int symbology, FirstDigit firstDigit, const std::string& mainText,
                                                   double defaultHeight)
    : BaseDataBarGenerator(symbology, firstDigit, mainText, 8)
    , BarHeight(sdDefLineWidth, defaultHeight)
{
}

} // namespace BarcodesLib
