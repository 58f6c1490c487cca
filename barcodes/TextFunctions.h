#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Small text helpers several kinds share.
namespace BarcodesLib {

// '0'..'9' give 0..9; any other character its code minus 55 ('A' gives 10).
int ctoi(char c);
// 0..9 give '0'..'9'; any other value the character of code value + 55.
char itoc(int value);
// Whether `c` occurs in the zero-terminated text.
bool contains(const char* text, char c);
// The position of the first `c` in the zero-terminated text; 0 when absent.
int cpos(const char* text, char c);
// Replaces the first `from` until none is left; `to` must not contain `from`.
void replaceString(std::string& text, const std::string& from, const std::string& to);
// Appends one module per character: light for '0', dark for any other.
void encodeLines(std::vector<bool>& modules, const char* pattern);
// '0' to '9'.
bool isDigit(char c);
// 'a' to 'z' as 'A' to 'Z'; every other byte as it is.
char toUpperASCII(char c);
// The digits of `text`, in order.
std::string digitsOf(const std::string& text);

// A setting's choices as one string, items joined by ",".
template <std::size_t Count>
std::string joinedChoices(const char* const (&choices)[Count])
{
    std::string joined;
    for (std::size_t i = 0; i < Count; ++i)
        joined += (i > 0 ? "," : "") + std::string(choices[i]);
    return joined;
}

} // namespace BarcodesLib
