/*
 * Checks the add-on text as typed, or reduces it to a length that can be encoded; neither changes
 * the stored text.
 */
#include "barcodes/Properties/EanAddonText.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

std::string EanAddonText::fixedAddonText() const
{
    std::string digits = digitsOf(m_addonText);
    if (digits.size() > 5)
        digits.resize(5);
    // "7" becomes "70", "1234" becomes "12340", and "123" becomes "12300"; 0, 2 and 5 digits need
    // no padding.
    if (digits.size() == 1 || digits.size() == 4)
        digits += "0";
    else if (digits.size() == 3)
        digits += "00";
    return digits;
}

int EanAddonText::validate() const
{
    if (!std::all_of(m_addonText.begin(), m_addonText.end(), isDigit))
        return Validation::InvalidCharacter;
    switch (m_addonText.size()) {
    case 0:
    case 2:
    case 5:
        return Validation::Ok;
    case 1:
    case 3:
    case 4:
        return Validation::BadLength;
    default:
        return Validation::TooLong;
    }
}

} // namespace BarcodesLib
