/*
 * Encodes digits as Interleaved 2 of 5, which needs an even number of them, with an optional GS1
 * check digit. simpleText() decides what is encoded: it repairs the main text, adds the check
 * digit if wanted and evens out the length. The symbol's width is measured from zint's row,
 * because zint draws wide elements at a fixed three modules whereas the drawing uses the chosen
 * ratio.
 */
#include "barcodes/Generators/Interleaved2Of5Generator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Drawer.h"
#include "barcodes/NumberFunctions.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kMaxLength = 89;
// The largest even count within the limit.
constexpr std::size_t kMaxDigitsKept = 88;
// A wide element spans this many more modules than a narrow one.
constexpr int kWideSkip = 2;

// The options are 2.00 and 2.25 to 3.00 in steps of 0.05; each draws its own value.
std::vector<double> ratioTable()
{
    std::vector<double> table{2.0};
    fillRange(table, 2.25, 3.0, 0.05);
    return table;
}

} // namespace

Interleaved2Of5Generator::Interleaved2Of5Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
    , Ratio(ratioTable(), 5)
{
    setMainText("123456");
    setDefHumanReadableTextSize(7);
}

std::string Interleaved2Of5Generator::keptDigits(const std::string& text)
{
    std::string digits = digitsOf(text);
    if (digits.size() > kMaxDigitsKept)
        digits.resize(kMaxDigitsKept);
    return digits;
}

std::string Interleaved2Of5Generator::DoFixData(const std::string& text) const
{
    const std::string digits = keptDigits(text);
    if (digits.empty())
        return "00";
    // The zero goes in front so that the number keeps its value: "123" becomes "0123". At most 88
    // digits come in, so padding cannot exceed that limit.
    return digits.size() % 2 != 0 ? "0" + digits : digits;
}

std::string Interleaved2Of5Generator::checkedDigits() const
{
    std::string digits = DoFixData(mainText());
    const std::string text = mainText();
    const auto firstDigit = std::find_if(text.begin(), text.end(), isDigit);
    // Takes back the zero that DoFixData() put in front, recognised by the text's own first digit
    // not being '0'. "123" returns to "123", while a typed "0123" stays. An empty text goes from
    // "00" to "0", so at least one digit is left for the check digit.
    if (digits.front() == '0' && (firstDigit == text.end() || *firstDigit != '0'))
        digits.erase(0, 1);
    return digits;
}

std::string Interleaved2Of5Generator::simpleText() const
{
    if (!m_checkDigit)
        return DoFixData(mainText());
    std::string digits = checkedDigits();
    digits += computeCrcGS1(digits);
    // The check digit changes the parity, so the length is evened out again after it: "123456"
    // gets 5 and becomes "01234565", while "123" gets 6 and stays "1236".
    return digits.size() % 2 != 0 ? "0" + digits : digits;
}

void Interleaved2Of5Generator::Fix()
{
    // With the check digit on, the digits without the repair's '0' in front:
    // that '0' would count as typed the next time.
    setMainText(m_checkDigit ? keptDigits(mainText()) : DoFixData(mainText()));
}

BarcodeData Interleaved2Of5Generator::make() const
{
    return encodeSymbol({BARCODE_C25INTER, UNICODE_MODE}, simpleText());
}

double Interleaved2Of5Generator::barcodeWidth(const BarcodeData& data) const
{
    if (data.data.empty())
        return 0;
    // zint draws a narrow element as one module and a wide one as three.
    const std::vector<bool>& row = data.data.front();
    const double narrow = lineWidth();
    double width = 0;
    std::size_t i = 0;
    while (i + 2 < row.size()) {
        // Bars and spaces alternate, so three equal modules in a row can only be one wide element.
        // With a narrow width of 0.5 and a ratio of 2.5 it counts 1.25 instead of 1.5.
        if (row[i] == row[i + 1] && row[i] == row[i + 2]) {
            width += ratioValue() * narrow;
            i += 3;
        } else {
            width += narrow;
            i += 1;
        }
    }
    // The loop stops when fewer than three modules are left. These are narrow, as the stop pattern
    // ends with a narrow space and a narrow bar.
    return width + static_cast<double>(row.size() - i) * narrow;
}

Size Interleaved2Of5Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize({barcodeWidth(make()), lineHeight()}, measurement);
}

void Interleaved2Of5Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const Point at = simpleTextDraw(canvas, {barcodeWidth(data), lineHeight()}, measurement, origin);
    Drawer(canvas, lineWidth(), ratioValue() * lineWidth())
        .drawWideNarrowLines(data.data.front(), 0, data.width, kWideSkip, at.x, at.y, lineHeight(), widthAdjustment());
}

int Interleaved2Of5Generator::Validate() const
{
    const std::string text = mainText();
    if (text.empty())
        return Validation::BadLength;
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    // Parity is tested before the limit, so 89 digits give BadLength and 90 give TooLong.
    if (text.size() % 2 != 0)
        return Validation::BadLength;
    if (text.size() > kMaxLength)
        return Validation::TooLong;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
