/*
 * Turns the leading words that start with a digit into flags and answers lookups from them
 * cyclically. The first other word ends the reading, so "1 0 x 1" gives two flags.
 */
#include "PDF/Imposition/FlippingRules.h"

#include "PDF/Imposition/TextWords.h"

namespace pdf::imposition {

FlippingRules::FlippingRules(const char* text)
{
    if (text)
        parse(text);
}

FlippingRules::FlippingRules(const std::string& text)
{
    parse(text);
}

void FlippingRules::parse(const std::string& text)
{
    for (std::string_view word : splitAtAsciiSpaces(text)) {
        if (!isAsciiDigit(word[0]))
            break;
        // The number of the leading digits is non-zero when any of them is.
        bool nonZero = false;
        // Looking for a non-zero digit avoids computing a number that could overflow: "007" and
        // "10a" set the flag, "00" does not.
        for (std::size_t i = 0; i < word.size() && isAsciiDigit(word[i]); ++i)
            nonZero = nonZero || word[i] != '0';
        m_flags.push_back(nonZero);
    }
}

bool FlippingRules::flip(std::size_t index) const
{
    return !m_flags.empty() && m_flags[index % m_flags.size()];
}

} // namespace pdf::imposition
