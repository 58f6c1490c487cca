/*
 * Has zint encode the filtered text, then redraws its two-module wide elements at the chosen ratio
 * instead of using zint's module widths. The width calculation and the drawer walk the same row
 * and must tell wide from narrow alike, or the text line and margins would not fit the bars. Start
 * and stop characters are added when encoding and do not become part of the stored data.
 */
#include "barcodes/Generators/CodabarGenerator.h"

#include "barcodes/Drawer.h"
#include "barcodes/NumberFunctions.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr char kStartStopCharacters[] = "ABCD";
constexpr std::size_t kMaxLength = 60;

std::vector<double> ratioTable()
{
    std::vector<double> table;
    fillRange(table, 2.25, 3.0, 0.05);
    return table;
}

int startStopIndex(int index)
{
    // The index goes straight into `kStartStopCharacters`, so it must stay within its four
    // letters.
    return std::clamp(index, 0, 3);
}

} // namespace

CodabarGenerator::CodabarGenerator()
    : BarHeight(sdDefLineWidth, sdDefLineHeight)
    , Ratio(ratioTable(), 5)
{
    setMainText("1234567890");
    setDefHumanReadableTextSize(8);
}

void CodabarGenerator::setPref(int index)
{
    m_startIndex = startStopIndex(index);
}

void CodabarGenerator::setSuff(int index)
{
    m_stopIndex = startStopIndex(index);
}

bool CodabarGenerator::isBadChar(char c) const
{
    return !contains("0123456789-$:/.+", c);
}

std::string CodabarGenerator::fixedData(std::string text, bool withStartStop) const
{
    // Filtering has to precede framing, because the letters A to D count as bad characters
    // themselves. With both indices at 3, "12x3" becomes "D123D".
    text.erase(std::remove_if(text.begin(), text.end(), [this](char c) { return isBadChar(c); }), text.end());
    if (text.empty())
        text = "0";
    if (withStartStop)
        text = kStartStopCharacters[m_startIndex] + text + kStartStopCharacters[m_stopIndex];
    return text;
}

void CodabarGenerator::Fix()
{
    setMainText(fixedData(mainText(), false));
}

BarcodeData CodabarGenerator::make() const
{
    return encodeSymbol({BARCODE_CODABAR, UNICODE_MODE}, fixedData(mainText(), true));
}

double CodabarGenerator::barcodeWidth(const BarcodeData& data) const
{
    if (data.data.empty())
        return 0;
    // zint draws a narrow element as one module and a wide one as two.
    const std::vector<bool>& row = data.data.front();
    const double narrow = lineWidth();
    double width = 0;
    std::size_t i = 0;
    while (i + 1 < row.size()) {
        // Two equal modules form one wide element and are consumed together. With narrow 1 and
        // ratio 2.5, the row 101101 measures 1 + 1 + 2.5 + 1 + 1 = 6.5.
        if (row[i] == row[i + 1]) {
            width += ratioValue() * narrow;
            i += 2;
        } else {
            width += narrow;
            i += 1;
        }
    }
    // The loop needs a following module, so a single last one is left over. After a space it is
    // the closing narrow bar and counts; after a bar it is a trailing space and adds nothing.
    if (i + 1 == row.size() && i > 0 && !row[i - 1])
        width += narrow;
    return width;
}

Size CodabarGenerator::size(const ITextMeasurement* measurement) const
{
    return simpleTextExpandSize({barcodeWidth(make()), lineHeight()}, measurement, lightMarginIndicator());
}

void CodabarGenerator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    const BarcodeData data = make();
    if (data.data.empty())
        return;
    const Point at =
        simpleTextDraw(canvas, {barcodeWidth(data), lineHeight()}, measurement, origin, lightMarginIndicator());
    // The skip of 1 matches zint's wide elements, which take one module more than narrow ones.
    Drawer(canvas, lineWidth(), ratioValue() * lineWidth())
        .drawWideNarrowLines(data.data.front(), 0, data.width, 1, at.x, at.y, lineHeight(), widthAdjustment());
}

int CodabarGenerator::Validate() const
{
    const std::string text = mainText();
    if (std::any_of(text.begin(), text.end(), [this](char c) { return isBadChar(c); }))
        return Validation::InvalidCharacter;
    if (text.size() > kMaxLength)
        return Validation::TooLong;
    // This needs its own test, since `fixedData` would replace the empty text with "0" and zint
    // would accept it.
    if (text.empty())
        return Validation::BadLength;
    return zint2validationResult(make().result);
}

} // namespace BarcodesLib
