/*
 * Reads numbers from text into a list of gaps and serves them cyclically, singly or summed.
 * Reading stops at the first word that is not a number, keeping the gaps before it, so "5 x 7"
 * leaves just 5.
 */
#include "PDF/Imposition/GapsList.h"

#include "PDF/Imposition/TextWords.h"

#include <algorithm>
#include <cmath>

namespace pdf::imposition {

GapsList::GapsList(const char* text)
{
    if (text)
        Parse(text);
}

GapsList::GapsList(const std::string& text)
{
    Parse(text);
}

void GapsList::Parse(std::string text)
{
    // Decimal commas are accepted: "12,5" reads as 12.5.
    std::replace(text.begin(), text.end(), ',', '.');
    for (std::string_view word : splitAtAsciiSpaces(text)) {
        bool isNumber = false;
        const double value = stringToDouble(word, isNumber);
        if (!isNumber)
            break;
        // A negative gap becomes 0 but keeps its place, so the cycle length stays as typed.
        m_gaps.push_back(std::max(value, 0.0));
    }
}

double GapsList::GetGap(std::size_t i) const
{
    return m_gaps.empty() ? 0.0 : m_gaps[i % m_gaps.size()];
}

double GapsList::GetTotalGap(std::size_t n) const
{
    if (m_gaps.empty())
        return 0.0;
    // Gaps 5 and 10 with n = 3 add up to 5 + 10 + 5 = 20.
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        total += GetGap(i);
    return total;
}

double GapsList::stringToDouble(std::string_view word, bool& isNumber)
{
    isNumber = false;
    if (word.empty())
        return 0.0;

    bool negative = false;
    std::size_t first = 0;
    if (word[0] == '+' || word[0] == '-') {
        negative = word[0] == '-';
        first = 1;
    }
    bool seenStop = false;
    // The whole word is checked first, so the loop below meets only digits and at most one full
    // stop.
    for (std::size_t i = first; i < word.size(); ++i) {
        if (word[i] == '.') {
            if (seenStop)
                return 0.0;
            seenStop = true;
        } else if (!isAsciiDigit(word[i])) {
            return 0.0;
        }
    }

    // Digit by digit from the right; the full stop divides what was read after it.
    double value = 0.0;
    int stopPosition = -1;
    int position = 0;
    for (std::size_t i = word.size(); i-- > first; ++position) {
        if (word[i] == '.') {
            stopPosition = position;
            value /= std::pow(10.0, stopPosition);
            continue;
        }
        // For "12.5", 5 is read and divided by 10 at the stop in position 1; then 2 at position 2
        // gets exponent 0 and 1 gets exponent 1, giving 12.5.
        const int exponent = stopPosition < 0 ? position : position - stopPosition - 1;
        value += (word[i] - '0') * std::pow(10.0, exponent);
    }
    isNumber = true;
    return negative ? -value : value;
}

} // namespace pdf::imposition
