/*
 * Converts between numbers and text, and fills value ranges, without using the C locale or
 * throwing on bad input text.
 */
#include "barcodes/NumberFunctions.h"

#include "barcodes/TextFunctions.h"

#include <climits>

namespace BarcodesLib {

namespace {

bool isSpace(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int stringToInt(const std::string& text, bool* ok)
{
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;

    // Counted towards the limit on the side of the sign, so INT_MIN reads too.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool anyDigit = false;
    bool overflow = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        anyDigit = true;
        // Once past the limit the magnitude stops growing, so a very long run of digits cannot
        // overflow long long.
        if (!overflow)
            magnitude = magnitude * 10 + (text[at] - '0');
        overflow = overflow || magnitude > limit;
    }

    if (ok)
        *ok = anyDigit && !overflow;
    if (!anyDigit)
        return 0;
    if (overflow)
        return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void fillRange(std::vector<double>& values, double start, double end, double step)
{
    // Written as negated comparisons so that NaN arguments also add nothing.
    if (!(start < end) || !(step > 0))
        return;
    for (int i = 0;; ++i) {
        // Computed from the index, so rounding errors do not build up. From 0 to 1 in steps of 0.3
        // this gives 0, 0.3, 0.6, 0.9 and 1.2.
        const double value = start + i * step;
        values.push_back(value);
        if (!(value < end))
            return;
    }
}

std::string hundredthsText(long long hundredths)
{
    // 1205 leaves 5 here, which needs the extra zero to read ".05".
    const long long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

} // namespace BarcodesLib
