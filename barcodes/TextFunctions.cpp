/*
 * Converts, searches and filters characters by plain code comparisons, so results do not depend on
 * the locale.
 */
#include "barcodes/TextFunctions.h"

#include <algorithm>
#include <cstring>

namespace BarcodesLib {

int ctoi(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return c - 55;
}

char itoc(int value)
{
    if (value >= 0 && value <= 9)
        return static_cast<char>('0' + value);
    return static_cast<char>(value + 55);
}

bool contains(const char* text, char c)
{
    for (; *text; ++text) {
        if (*text == c)
            return true;
    }
    return false;
}

int cpos(const char* text, char c)
{
    const char* found = std::strchr(text, c);
    // strchr also finds the terminating NUL, hence the extra test. A match at the first position
    // gives 0 too, so callers that must tell it from absence need contains.
    return found && c != '\0' ? static_cast<int>(found - text) : 0;
}

void replaceString(std::string& text, const std::string& from, const std::string& to)
{
    // Searching from the start again catches matches a replacement creates: with "--" to "-",
    // "---" shrinks to "--" and then "-".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
}

void encodeLines(std::vector<bool>& modules, const char* pattern)
{
    for (; *pattern; ++pattern)
        modules.push_back(*pattern != '0');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char toUpperASCII(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string digitsOf(const std::string& text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isDigit);
    return digits;
}

} // namespace BarcodesLib
