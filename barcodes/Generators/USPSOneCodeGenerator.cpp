/*
 * Checks, repairs and splits the digit string of a USPS Intelligent Mail symbol. Validation judges
 * the text as typed and changes nothing, while DoFixData turns any text into one of the four
 * allowed lengths. The split for zint works on lengths alone, so it relies on getting a string
 * already in that form.
 */
#include "barcodes/Generators/USPSOneCodeGenerator.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

constexpr std::size_t kTrackingCode = 20;
constexpr std::size_t kMaxLength = 31;

} // namespace

USPSOneCodeGenerator::USPSOneCodeGenerator()
    : HeightModulatedGenerator({0.43, 0.66, 3.42, 1.04 / 3.42, 3}, "1234567890123456789012345678901")
{
}

int USPSOneCodeGenerator::validateText(const std::string& text) const
{
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return Validation::InvalidCharacter;
    if (text.size() < kTrackingCode)
        return Validation::BadLength;
    if (text.size() > kMaxLength)
        return Validation::TooLong;
    // Catches the gaps between allowed lengths, such as 22 or 30 digits.
    if (text.size() != 20 && text.size() != 25 && text.size() != 29 && text.size() != 31)
        return Validation::BadLength;
    // The barcode identifier's second digit runs from 0 to 4.
    return text[1] > '4' ? Validation::InvalidCharacter : Validation::Ok;
}

std::string USPSOneCodeGenerator::DoFixData(const std::string& text) const
{
    std::string digits = digitsOf(text);
    if (digits.size() < kTrackingCode)
        digits.resize(kTrackingCode, '0');
    // Must follow the padding, which guarantees that a second digit exists even for empty text.
    digits[1] = std::min(digits[1], '4');
    // Exactly 20 digits stay as they are; 22 grow to 25, 27 to 29, and 30 to 31, while 40 are cut
    // to 31.
    if (digits.size() > kTrackingCode && digits.size() <= 25)
        digits.resize(25, '0');
    else if (digits.size() > 25 && digits.size() <= 29)
        digits.resize(29, '0');
    else if (digits.size() > 29)
        digits.resize(kMaxLength, '0');
    return digits;
}

std::string USPSOneCodeGenerator::zintText(const std::string& fixedText) const
{
    // Without a routing code there is no separator; 25 digits become 20, "-" and 5.
    if (fixedText.size() <= kTrackingCode)
        return fixedText;
    return fixedText.substr(0, kTrackingCode) + "-" + fixedText.substr(kTrackingCode);
}

} // namespace BarcodesLib
