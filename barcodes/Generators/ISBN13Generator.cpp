/*
 * Turns a book number and a price into the main and add-on digits handed to EAN13Impl, and can put
 * an ISBN line above the symbol. The main text and price are stored as set and repaired by the
 * getters for the fixed texts, so incomplete input can still be drawn, while Validate() judges the
 * stored values. Choices are kept as indices into the tables below. size() and draw() both take
 * the line's metrics from isbnFontProperties(), which keeps the reserved space and the drawn
 * position in step.
 */
#include "barcodes/Generators/ISBN13Generator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/Generators/RetailDigits.h"
#include "barcodes/Generators/RetailLayout.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace BarcodesLib {

using namespace RetailLayout;

namespace {

constexpr const char* kPrefixes[] = {"978", "979"};
// The order is shared with ePriceType and kCurrencyDigits, so an entry added or moved here has to
// be matched in both.
constexpr const char* kPriceTypes[] = {"None",      "USA",         "UK (0)", "UK (1)",
                                       "Australia", "New Zealand", "Canada", "Custom"};
// The first digit of a price add-on, by price type; none for "None" and "Custom".
constexpr char kCurrencyDigits[] = {'\0', '5', '0', '1', '3', '4', '6', '\0'};
constexpr const char* kTextTypes[] = {"", "ISBN 13: [ISBN]", "ISBN-13: [ISBN]", "ISBN: [ISBN]", "ISBN [ISBN]"};
// Each pattern holds 13 "#", one for each digit of fixedMainText().
constexpr const char* kFormatTypes[] = {"###-##########",    "###-#-####-####-#", "###-#-##-######-#",
                                        "###-#-###-#####-#", "###-#-#######-#-#", "###-#-######-##-#",
                                        "###-#-#####-###-#", "###-##-#####-##-#", "###-###-###-###-#"};

// The add-on of a price that cannot be printed.
constexpr char kNoPriceAddon[] = "90000";
// Between the text line and the symbol under it, in millimetres.
constexpr double kTextLineGap = 1.0;

// Count is deduced from the table, so the upper bound follows when entries are added. For the two
// prefixes, -1 becomes 0 and 5 becomes 1.
template <std::size_t Count>
int clampedIndex(int index, const char* const (&)[Count])
{
    return std::clamp(index, 0, static_cast<int>(Count) - 1);
}

double highestPrice(int priceType)
{
    return priceType == ISBN13Generator::PriceUSA ? 499.99 : 99.99;
}

// The number at the start of the text as the C library reads it, in the "C"
// locale whatever the process's is: Qt sets the user's, which may read
// "12.99" as 12. Nothing when no number can be read.
std::optional<double> leadingNumber(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = strtod_l(start, &end, cLocale);
    // NaN is turned away here because comparisons with it are false, so it would slip through the
    // callers' range checks.
    if (end == start || std::isnan(value))
        return std::nullopt;
    return value;
}

// True for an empty text too, so callers also test the length.
bool allDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace

std::string ISBN13Generator::prefixes() const
{
    return joinedChoices(kPrefixes);
}

void ISBN13Generator::setPrefix(int index)
{
    m_prefix = clampedIndex(index, kPrefixes);
}

std::string ISBN13Generator::priceTypes() const
{
    return joinedChoices(kPriceTypes);
}

void ISBN13Generator::setPriceType(int index)
{
    m_priceType = clampedIndex(index, kPriceTypes);
}

std::string ISBN13Generator::textTypes() const
{
    return joinedChoices(kTextTypes);
}

void ISBN13Generator::setTextType(int index)
{
    m_textType = clampedIndex(index, kTextTypes);
}

std::string ISBN13Generator::formatTypes() const
{
    return joinedChoices(kFormatTypes);
}

void ISBN13Generator::setFormatType(int index)
{
    m_formatType = clampedIndex(index, kFormatTypes);
}

// The prefix counts towards the check digit although it is not part of the result: "123456789"
// after "978" gives a weighted sum of 133 and so the digit 7, but after "979" the digit differs.
std::string ISBN13Generator::fixedMain(const std::string& text, int prefixIndex, bool addCheckDigit)
{
    const std::string prefix = kPrefixes[clampedIndex(prefixIndex, kPrefixes)];
    return repairedDigits(
        text, 9, [&](const std::string& digits) { return computeCrcEAN13(prefix + digits); }, addCheckDigit);
}

std::string ISBN13Generator::fixedMainText() const
{
    return kPrefixes[m_prefix] + fixedMain(m_mainText, m_prefix, true);
}

std::string ISBN13Generator::fixedAddon(const std::string& price, int priceType)
{
    priceType = clampedIndex(priceType, kPriceTypes);
    const std::string text = price.empty() ? "0" : price;
    if (priceType == PriceNone)
        return "";
    if (priceType == PriceCustom) {
        std::string digits = digitsOf(text);
        // Zeros are added on the right and surplus digits cut: "7" becomes "70", "1234" becomes
        // "12340", and an empty price "00".
        digits.resize(digits.size() < 3 ? 2 : 5, '0');
        return digits;
    }

    const std::optional<double> value = leadingNumber(text);
    if (!value || *value < 0 || *value > highestPrice(priceType))
        return kNoPriceAddon;
    // Adding 0.5 before the cast rounds to the nearest cent. 12.99 gives 1299 and, for USA, the
    // add-on "51299"; 9.99 gives 999, which is padded to "0999" so that the add-on keeps its five
    // digits.
    const long long cents = static_cast<long long>(*value * 100 + 0.5);
    std::string digits = std::to_string(cents);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    // USA prices from 100 dollars take all five digits. Judged on the rounded
    // cents, so that 99.996 prints 10000 rather than a sixth digit.
    if (priceType == PriceUSA && cents >= 10000)
        return digits;
    // At most 9999 cents get this far, so the currency digit and four price digits make exactly
    // five.
    return kCurrencyDigits[priceType] + digits;
}

std::string ISBN13Generator::formattedISBN() const
{
    return fillPattern(kFormatTypes[m_formatType], fixedMainText());
}

std::string ISBN13Generator::isbnText() const
{
    std::string line = kTextTypes[m_textType];
    const std::string placeholder = "[ISBN]";
    const std::size_t at = line.find(placeholder);
    if (at != std::string::npos)
        line.replace(at, placeholder.size(), formattedISBN());
    return line;
}

bool ISBN13Generator::parseAddonAndPrice(const std::string& text)
{
    if (text.empty()) {
        m_price.clear();
        m_priceType = PriceNone;
        return true;
    }
    // A dot marks a plain price. It says nothing about the currency, so the price type stays as it
    // is; an unreadable or zero price returns false with both settings unchanged.
    if (text.find('.') != std::string::npos) {
        if (leadingNumber(text).value_or(0) == 0)
            return false;
        m_price = text;
        return true;
    }
    if (text.size() != 5 || !allDigits(text))
        return false;

    // The '\0' entries of "None" and "Custom" cannot match, since the text is known to be all
    // digits. "51299" finds '5' at index 1, which is PriceUSA, while "90000" finds nothing and is
    // kept as a custom add-on.
    const char* currency = std::find(std::begin(kCurrencyDigits), std::end(kCurrencyDigits), text[0]);
    if (currency == std::end(kCurrencyDigits)) {
        m_priceType = PriceCustom;
        m_price = text;
        return true;
    }
    m_priceType = static_cast<int>(currency - std::begin(kCurrencyDigits));
    // 51299 is 12.99 and 50999 is 9.99.
    m_price = text.substr(1, 2) + "." + text.substr(3, 2);
    // Drops a single zero only, so "09.99" becomes "9.99" and "00.50" becomes "0.50".
    if (m_price[0] == '0')
        m_price.erase(0, 1);
    return true;
}

void ISBN13Generator::tryParsingPrefix()
{
    m_mainText = digitsOf(m_mainText);
    // Twelve digits are a prefix and nine ISBN digits. A shorter number that happens to begin with
    // 978 keeps those digits as its own.
    if (m_mainText.size() < 12)
        return;
    for (int i = 0; i < static_cast<int>(std::size(kPrefixes)); ++i) {
        if (m_mainText.compare(0, 3, kPrefixes[i]) == 0) {
            m_mainText.erase(0, 3);
            m_prefix = i;
            return;
        }
    }
}

void ISBN13Generator::Fix()
{
    // The prefix has to be moved out first: fixedMain() keeps no more than ten digits, so a full
    // 13-digit number would lose its end, and the check digit depends on the prefix found here.
    tryParsingPrefix();
    m_mainText = fixedMain(m_mainText, m_prefix, false);
    if (m_priceType == PriceCustom)
        m_price = fixedAddon(m_price, PriceCustom);
}

int ISBN13Generator::Validate() const
{
    const int code = validateDigitText(kPrefixes[m_prefix] + m_mainText, 12, computeCrcEAN13);
    if (code != Validation::Ok || m_priceType == PriceNone)
        return code;
    if (m_priceType == PriceCustom)
        return allDigits(m_price) && (m_price.size() == 2 || m_price.size() == 5) ? Validation::Ok
                                                                                  : Validation::PriceUnusable;
    // Unlike fixedAddon(), which reads an empty price as "0", this reports it as unusable.
    const std::optional<double> value = leadingNumber(m_price);
    if (!value || *value < 0)
        return Validation::PriceUnusable;
    return *value > highestPrice(m_priceType) ? Validation::PriceTooHigh : Validation::Ok;
}

// The first zone is the one to the left of the bars, by which draw() also shifts the ISBN line;
// the second belongs to the light margin indicator.
double ISBN13Generator::maxContentWidth(double width) const
{
    if (showHumanReadableText())
        width -= kSideZone * lineWidth();
    if (lightMarginIndicator())
        width -= kSideZone * lineWidth();
    return width;
}

TextMetrics ISBN13Generator::isbnFontProperties(const ITextMeasurement* measurement) const
{
    const std::string line = isbnText();
    const TextMetrics digits = mainFontProperties(measurement);
    const TextMetrics measured = measurement->measureText(
        line, humanReadableTextFontFamily(), humanReadableTextFontStyle(), 0, digits.fontSize * digits.fontScale);
    // The base class's size is asked for explicitly, because this class's size() calls
    // isbnFontProperties() and would recurse without end.
    const double contentWidth = maxContentWidth(EAN13Impl::size(measurement).width);
    if (!autoHumanReadableTextSize() || contentWidth > measured.width)
        return measured;
    return measurement->fitTextToWidth(line, humanReadableTextFontFamily(), humanReadableTextFontStyle(), 0,
                                       contentWidth);
}

Size ISBN13Generator::size(const ITextMeasurement* measurement) const
{
    Size size = EAN13Impl::size(measurement);
    if (m_textType == 0)
        return size;
    const TextMetrics line = isbnFontProperties(measurement);
    size.height += kTextLineGap + line.height;
    const double contentWidth = maxContentWidth(size.width);
    // A line with a fixed text size may be wider than the bars, and the symbol then grows by the
    // excess. With 30 available and a line of 34, the width increases by 4.
    if (contentWidth < line.width)
        size.width += line.width - contentWidth;
    return size;
}

void ISBN13Generator::draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const
{
    if (m_textType == 0) {
        EAN13Impl::draw(canvas, measurement, origin);
        return;
    }
    const TextMetrics line = isbnFontProperties(measurement);
    const double x = origin.x + (showHumanReadableText() ? kSideZone * lineWidth() : 0);
    canvas->drawText(isbnText(), {x, origin.y}, humanReadableFont(*this, line), 0, 1, ICanvas::AlignLeft);
    // The symbol moves down by exactly the height that size() added for the line.
    EAN13Impl::draw(canvas, measurement, {origin.x, origin.y + kTextLineGap + line.height});
}

} // namespace BarcodesLib
