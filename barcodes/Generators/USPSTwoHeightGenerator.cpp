/*
 * Validates and repairs digit strings whose allowed lengths come from the derived kind, with or
 * without the trailing check digit. Both paths sort a length into data only, data plus check
 * digit, or neither, and compute the check digit with the same function. The list must be
 * non-empty and ascending, because its first and last entries serve as the shortest and longest
 * length.
 */
#include "barcodes/Generators/USPSTwoHeightGenerator.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

USPSTwoHeightGenerator::USPSTwoHeightGenerator(std::vector<std::size_t> dataLengths, const std::string& sampleText)
    : HeightModulatedGenerator({0.508, 0.6604, 3.175, 1.27 / 3.175, 2}, sampleText)
    , m_dataLengths(std::move(dataLengths))
{
}

bool USPSTwoHeightGenerator::isDataLength(std::size_t length) const
{
    return std::find(m_dataLengths.begin(), m_dataLengths.end(), length) != m_dataLengths.end();
}

bool USPSTwoHeightGenerator::isCheckedLength(std::size_t length) const
{
    // The test for zero keeps the unsigned subtraction from wrapping round.
    return length > 0 && isDataLength(length - 1);
}

int USPSTwoHeightGenerator::validateText(const std::string& text) const
{
    if (text.empty())
        return Validation::BadLength;
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    if (isDataLength(text.size()))
        return Validation::Ok;
    if (isCheckedLength(text.size())) {
        const std::string digits = text.substr(0, text.size() - 1);
        return text.back() == computeCrcModulo10(digits) ? Validation::Ok : Validation::WrongCheckDigit;
    }
    // With lengths 5, 9 and 11, 7 digits are a bad length and 13 are too long.
    return text.size() < m_dataLengths.back() + 1 ? Validation::BadLength : Validation::TooLong;
}

std::string USPSTwoHeightGenerator::DoFixData(const std::string& text) const
{
    const std::size_t longest = m_dataLengths.back() + 1;
    std::string digits = digitsOf(text);
    if (digits.size() < m_dataLengths.front())
        digits.resize(m_dataLengths.front(), '0');
    // Stops at the first length that fits either form: with 5, 9 and 11, 7 digits grow to 9, while
    // 6 stay and count as 5 plus a check digit.
    while (digits.size() < longest && !isDataLength(digits.size()) && !isCheckedLength(digits.size()))
        digits += '0';
    digits.resize(std::min(digits.size(), longest));
    // The given check digit is dropped unread, then computed afresh below.
    if (isCheckedLength(digits.size()))
        digits.pop_back();
    return digits + computeCrcModulo10(digits);
}

std::string USPSTwoHeightGenerator::zintText(const std::string& fixedText) const
{
    return fixedText.substr(0, fixedText.size() - 1);
}

} // namespace BarcodesLib
