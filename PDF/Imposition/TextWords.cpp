/*
 * Classifies ASCII characters by direct comparison, independent of the locale, and splits text
 * into words on that basis.
 */
#include "PDF/Imposition/TextWords.h"

namespace pdf::imposition {

bool isAsciiSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool isAsciiDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::vector<std::string_view> splitAtAsciiSpaces(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isAsciiSpace(text[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !isAsciiSpace(text[pos]))
            ++pos;
        // Trailing white space leaves an empty range, which is not a word: " 1  2* " gives "1" and
        // "2*".
        if (pos > start)
            words.push_back(text.substr(start, pos - start));
    }
    return words;
}

} // namespace pdf::imposition
