/*
 * Checks and repairs the text of a postal code whose first eight places are digits and whose total
 * length decides what may follow them. Validation reports the first rule broken, while the repair
 * filters, cuts and pads the text until its length is one that validation accepts. Both use the
 * same character set and length limits, so a change to the allowed lengths has to be made in both.
 */
#include "barcodes/Generators/AustralianPostGenerator.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kSortingCode = 8;
constexpr std::size_t kMaxLength = 23;

bool inSet(char c)
{
    return contains("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz #", c);
}

// The lengths with customer information in digits only.
bool isNumericLength(std::size_t length)
{
    return length == 16 || length == 23;
}

} // namespace

AustralianPostGenerator::AustralianPostGenerator()
    : HeightModulatedGenerator({0.5, 0.55, 5.0, 1.3 / 5, 3}, "56439111ABA 9")
{
}

int AustralianPostGenerator::validateText(const std::string& text) const
{
    if (!std::all_of(text.begin(), text.end(), inSet))
        return Validation::InvalidCharacter;
    // This has to come before the sorting code is checked, since `text.begin() + kSortingCode`
    // would pass the end of a shorter text.
    if (text.size() < kSortingCode)
        return Validation::BadLength;
    if (!std::all_of(text.begin(), text.begin() + kSortingCode, isDigit))
        return Validation::InvalidCharacter;
    switch (text.size()) {
    case 8:
    case 13:
    case 18:
        return Validation::Ok;
    case 16:
    case 23:
        return std::all_of(text.begin() + kSortingCode, text.end(), isDigit) ? Validation::Ok
                                                                             : Validation::InvalidCharacter;
    default:
        // Gaps between the allowed lengths, such as 9 or 17, are a bad length; from 24 on the text
        // is too long.
        return text.size() < kMaxLength ? Validation::BadLength : Validation::TooLong;
    }
}

std::string AustralianPostGenerator::DoFixData(const std::string& text) const
{
    // Places count in the input: a character dropped early does not move the boundary.
    std::string fixed;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at < kSortingCode ? isDigit(text[at]) : inSet(text[at]))
            fixed += text[at];
    }
    if (fixed.size() < kSortingCode)
        fixed.resize(kSortingCode, '0');
    // Cutting to 23 first means that the last branch below can pad but not cut.
    fixed.resize(std::min(fixed.size(), kMaxLength));

    if (fixed.size() <= 13)
        fixed.resize(fixed.size() == kSortingCode ? kSortingCode : 13, ' ');
    else if (fixed.size() <= 16)
        fixed.resize(16, '0');
    else if (fixed.size() <= 18)
        fixed.resize(18, ' ');
    else
        fixed.resize(kMaxLength, '0');

    // Padding can turn a text with letters into a digits-only length: "56439111AB1234" has 14
    // characters, is padded to "56439111AB123400" and ends as "5643911100123400".
    if (isNumericLength(fixed.size()))
        std::replace_if(
            fixed.begin() + kSortingCode, fixed.end(), [](char c) { return !isDigit(c); }, '0');
    return fixed;
}

} // namespace BarcodesLib
