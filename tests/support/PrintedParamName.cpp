/*
 * Turns printed parameter values into names the test framework accepts, copying letters and digits
 * and folding everything else into single underscores.
 */
#include "tests/support/PrintedParamName.h"

#include <cctype>

namespace folvane::test {

namespace {

bool isLetterOrDigit(char c)
{
    // The cast matters: std::isalnum is undefined for a negative char, such as a UTF-8 byte.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string validTestName(const std::string& text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLetterOrDigit(text[i])) {
            name += text[i];
            continue;
        }
        if (!name.empty() && name.back() != '_')
            name += '_';
        // "(1, -2)" becomes "1_Minus2", while "3-4" stays "3_4": a dash after a digit is no sign.
        const bool minusSign = text[i] == '-' && i + 1 < text.size() &&
                               std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                               (i == 0 || !isLetterOrDigit(text[i - 1]));
        if (minusSign)
            name += "Minus";
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

} // namespace folvane::test
