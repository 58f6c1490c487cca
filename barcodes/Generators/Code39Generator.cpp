#include "barcodes/Generators/Code39Generator.h"

#include "barcodes/Drawer.h"
#include "barcodes/TextFunctions.h"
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

bool isDigitOrUpper(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// ASCII only: bytes from 128 up stay what they are.
char toUpper(char c)
{
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

bool acceptedInBasicSet(char c)
{
    return isDigitOrUpper(c) || (c != '\0' && std::strchr(" -.$/+%", c));
}

bool acceptedInFullASCIISet(char c)
{
    return isDigitOrUpper(c) || isLower(c) || (c != '\0' && std::strchr(" !\"#$%&'()*+,-./:;<>?`{|}~", c));
}

// An empty symbol: start/stop pattern, a light module, start/stop pattern.
BarcodeData placeholder(int result)
{
    BarcodeData data;
    data.width = 25;
    data.rows = 1;
    data.result = result;
    data.data.emplace_back();
    encodeLines(data.data.back(), "1001011011010100101101101");
    return data;
}

} // namespace

Code39Generator::Code39Generator() : BarHeight(sdDefLineWidth, sdDefLineHeight)
{
    setMainText("barcode");
    setDefHumanReadableTextSize(8);
}

bool Code39Generator::isBadChar(char c) const
{
    return m_fullASCII ? !acceptedInFullASCIISet(c) : !acceptedInBasicSet(c);
}

int Code39Generator::sizeOfChar(char c) const
{
    if (isDigitOrUpper(c) || (!m_fullASCII && isLower(c)))
        return 1;
    return 2;
}

std::string Code39Generator::DoFixData(const std::string& text) const
{
    std::string cleaned;
    for (char c : text) {
        if (!isBadChar(c))
            cleaned += c;
        else if (!m_fullASCII && !isBadChar(toUpper(c)))
            cleaned += toUpper(c);
    }

    std::size_t kept = 0;
    for (int units = 0; kept < text.size(); ++kept) {
        units += sizeOfChar(text[kept]);
        if (units > kMaxUnitsKept)
            break;
    }
    return cleaned.substr(0, kept);
}

char Code39Generator::crc(const std::string& text) const
{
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
    return !text.empty() && m_startStopShown ? "*" + text + "*" : text;
}

BarcodeData Code39Generator::make() const
{
    BarcodeData data =
        encodeSymbol({m_fullASCII ? BARCODE_EXCODE39 : BARCODE_CODE39, UNICODE_MODE}, fixedText());
    return data.data.empty() ? placeholder(data.result) : data;
}

Size Code39Generator::symbolSize(const BarcodeData& data) const
{
    return {data.width * lineWidth(), lineHeight()};
}

Size Code39Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(symbolSize(make()), measurement);
}

void Code39Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    const Size symbol = symbolSize(data);
    const Point at = simpleTextDraw(canvas, symbol, measurement, origin);
    Drawer(canvas, lineWidth()).drawBarcodeData(data.data, at.x, at.y, {lineHeight()}, widthAdjustment());
}

int Code39Generator::Validate() const
{
    const std::string text = mainText();
    if (text.empty())
        return Validation::BadLength;
    int units = 0;
    for (char c : text) {
        if (isBadChar(c) && (m_fullASCII || isBadChar(toUpper(c))))
            return Validation::InvalidCharacter;
        units += sizeOfChar(c);
    }
    if (units > kMaxUnitsValid)
        return Validation::TooLong;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
