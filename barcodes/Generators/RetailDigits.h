#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The digit texts of the EAN/UPC kinds: a fixed number of data digits and
// their check digit.
namespace BarcodesLib {

// The check digit of the data digits.
using CheckDigitRule = std::function<char(const std::string& dataDigits)>;

// The text's ASCII digits padded with "0" to `dataDigits` and cut after one
// more. A check digit present is replaced by the right one; a missing one is
// appended when `addCheckDigit` is set.
std::string repairedDigits(const std::string& text, std::size_t dataDigits, const CheckDigitRule& checkDigit,
                           bool addCheckDigit);

// The text's characters and length: a `Validation::eCode` of InvalidCharacter,
// BadLength (fewer than `dataDigits`), TooLong (more than one check digit
// beyond) or Ok.
int digitTextShape(const std::string& text, std::size_t dataDigits);

// Whether the text carries a check digit that is not that of its data digits.
bool hasWrongCheckDigit(const std::string& digits, std::size_t dataDigits, const CheckDigitRule& checkDigit);

// `digitTextShape`, then WrongCheckDigit for a wrong check digit, else Ok.
int validateDigitText(const std::string& text, std::size_t dataDigits, const CheckDigitRule& checkDigit);

// Walks `pattern`: each "#" takes the next of `digits`, which holds as many
// as the pattern has "#", and every other character is copied.
std::string fillPattern(const std::string& pattern, const std::string& digits);

} // namespace BarcodesLib
