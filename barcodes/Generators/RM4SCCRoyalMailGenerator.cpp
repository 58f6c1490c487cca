/*
 * Holds the character rules of the four-state customer codes. Validation and repair share the test
 * inSet, so a text that DoFixData returns passes validateText.
 */
#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

bool inSet(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z');
}

} // namespace

RM4SCCRoyalMailGenerator::RM4SCCRoyalMailGenerator()
    : HeightModulatedGenerator({0.54, 0.6906930693069306, 5.1, 1.3 / 5.1, 3}, "BX11LT1A")
{
}

int RM4SCCRoyalMailGenerator::validateText(const std::string& text) const
{
    // Checked first because all_of holds for an empty text.
    if (text.empty())
        return Validation::BadLength;
    return std::all_of(text.begin(), text.end(), inSet) ? Validation::Ok : Validation::InvalidCharacter;
}

std::string RM4SCCRoyalMailGenerator::DoFixData(const std::string& text) const
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), inSet);
    // A lone "0" keeps the repaired text from being empty.
    return kept.empty() ? "0" : kept;
}

} // namespace BarcodesLib
