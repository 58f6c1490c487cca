/*
 * Encodes a 14-digit number as ITF-14 and draws it with side spaces, optional bearer bars and a
 * text line. The text is repaired on the way to zint, so make() works with incomplete input, while
 * Validate() checks the text as set before encoding it. barcodeSize() computes the outer size from
 * element counts instead of the encoded row, and draw() relies on that size to place the bearer
 * bars, so the two have to change together.
 */
#include "barcodes/Generators/ITF14Generator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Drawer.h"
#include "barcodes/NumberFunctions.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kDigits = 14;
constexpr std::size_t kDigitsWithoutCheck = 13;
// 14 digits with start and stop make 29 wide and 48 narrow elements.
constexpr int kWideElements = 29;
constexpr int kNarrowElements = 48;
constexpr int kWideSkip = 2;

std::vector<double> ratioTable()
{
    std::vector<double> table;
    fillRange(table, 2.25, 3.0, 0.05);
    return table;
}

} // namespace

ITF14Generator::ITF14Generator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
    , Ratio(ratioTable(), 5)
{
    setMainText("12345678901231");
    setDefHumanReadableTextSize(28);
}

void ITF14Generator::setBorderType(int type)
{
    m_borderType = std::clamp(type, 0, 2);
}

void ITF14Generator::setBorderWidth(double width)
{
    m_borderWidth = std::clamp(width, 0.01, 10.0);
}

void ITF14Generator::setHrtFormat(int format)
{
    m_hrtFormat = std::clamp(format, 0, 2);
}

std::string ITF14Generator::DoFixData(const std::string& text) const
{
    std::string digits = digitsOf(text);
    // Missing digits are filled in on the right and a typed 14th digit is dropped, so the check
    // digit is always computed anew. "123" becomes "1230000000000", whose weighted sum 14 gives
    // the check digit 6.
    digits.resize(kDigitsWithoutCheck, '0');
    return digits + computeCrcGS1(digits);
}

void ITF14Generator::Fix()
{
    setMainText(fixedMainText());
}

std::string ITF14Generator::simpleText() const
{
    std::string text = fixedText();
    if (m_hrtFormat == HrtNoSeparators)
        return text;
    const char separator = m_hrtFormat == HrtSpaces ? ' ' : '-';
    // The positions count the separators already inserted, so they must stay in ascending order.
    // The default text becomes "1-23-45678-90123-1" with dashes.
    for (std::size_t at : {1, 4, 10, 16})
        text.insert(at, 1, separator);
    return text;
}

BarcodeData ITF14Generator::make() const
{
    // zint appends the check digit itself; the box option is zint's own bearer bars.
    ZintOptions options{BARCODE_ITF14, UNICODE_MODE};
    options.outputOptions = BARCODE_BOX;
    return encodeSymbol(options, fixedText().substr(0, kDigitsWithoutCheck));
}

Size ITF14Generator::barcodeSize() const
{
    // With a line width of 1 and a ratio of 2.5 this is 72.5 + 48 = 120.5.
    const double bars = ratioValue() * (kWideElements * lineWidth()) + kNarrowElements * lineWidth();
    const double sideSpaces = 2 * sdDefSideSpace;
    switch (m_borderType) {
    case BorderNone:
        return {bars + sideSpaces, lineHeight()};
    case BorderBind:
        return {bars + sideSpaces, lineHeight() + 2 * m_borderWidth};
    default:
        return {bars + 2 * m_borderWidth + sideSpaces, lineHeight() + 2 * m_borderWidth};
    }
}

Size ITF14Generator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize(barcodeSize(), measurement);
}

void ITF14Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const Size symbol = barcodeSize();
    Point at = simpleTextDraw(canvas, symbol, measurement, origin);
    const double height = lineHeight();
    const double border = m_borderWidth;
    const double adjustment = widthAdjustment();
    if (m_borderType != BorderNone) {
        canvas->fillRect(1, at.x, at.y, symbol.width, border, adjustment);
        // Moving down first makes the lower bar start right below the symbol's bars, and leaves
        // the position ready for the side bars and the symbol.
        at.y += border;
        canvas->fillRect(1, at.x, at.y + height, symbol.width, border, adjustment);
    }
    if (m_borderType == BorderBox) {
        canvas->fillRect(1, at.x, at.y, border, height, adjustment);
        // The right bar is measured from the outer left edge, so the position may move inwards
        // only after both side bars are drawn.
        canvas->fillRect(1, at.x + symbol.width - border, at.y, border, height, adjustment);
        at.x += border;
    }
    Drawer(canvas, lineWidth(), ratioValue() * lineWidth())
        .drawWideNarrowLines(data.data.front(), 0, data.width, kWideSkip, at.x + sdDefSideSpace, at.y, height,
                             adjustment);
}

int ITF14Generator::Validate() const
{
    const std::string text = mainText();
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    if (text.size() > kDigits)
        return Validation::TooLong;
    // An empty text passes the digit test above and is caught here. Thirteen digits are accepted
    // without a check digit.
    if (text.size() < kDigitsWithoutCheck)
        return Validation::BadLength;
    if (text.size() == kDigits && text.back() != computeCrcGS1(text.substr(0, kDigitsWithoutCheck)))
        return Validation::WrongCheckDigit;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
