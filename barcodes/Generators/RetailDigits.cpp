/*
 * Checks and repairs strings of data digits with an optional check digit, for a data length and
 * check rule the caller passes in. The validating functions only report on a text, while
 * repairedDigits returns a rebuilt copy, so a symbol can be drawn from incomplete input without
 * changing what is stored. The check rule is handed exactly the data digits here.
 */
#include "barcodes/Generators/RetailDigits.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

std::string repairedDigits(const std::string& text, std::size_t dataDigits, const CheckDigitRule& checkDigit,
                           bool addCheckDigit)
{
    std::string digits = digitsOf(text);
    if (digits.size() < dataDigits)
        digits.append(dataDigits - digits.size(), '0');
    // The min keeps resize from growing an exact-length text, which would add a NUL character in
    // the check digit's place.
    digits.resize(std::min(digits.size(), dataDigits + 1));
    if (digits.size() > dataDigits)
        digits.back() = checkDigit(digits.substr(0, dataDigits));
    else if (addCheckDigit)
        digits += checkDigit(digits);
    return digits;
}

int digitTextShape(const std::string& text, std::size_t dataDigits)
{
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    // Empty text passes the character test above and ends here.
    if (text.size() < dataDigits)
        return Validation::BadLength;
    if (text.size() > dataDigits + 1)
        return Validation::TooLong;
    return Validation::Ok;
}

bool hasWrongCheckDigit(const std::string& digits, std::size_t dataDigits, const CheckDigitRule& checkDigit)
{
    return digits.size() == dataDigits + 1 && digits.back() != checkDigit(digits.substr(0, dataDigits));
}

int validateDigitText(const std::string& text, std::size_t dataDigits, const CheckDigitRule& checkDigit)
{
    const int shape = digitTextShape(text, dataDigits);
    if (shape != Validation::Ok)
        return shape;
    return hasWrongCheckDigit(text, dataDigits, checkDigit) ? Validation::WrongCheckDigit : Validation::Ok;
}

std::string fillPattern(const std::string& pattern, const std::string& digits)
{
    std::string filled;
    std::size_t next = 0;
    // at() throws std::out_of_range when the digits run out; surplus digits are ignored.
    for (char c : pattern)
        filled += c == '#' ? digits.at(next++) : c;
    return filled;
}

} // namespace BarcodesLib
