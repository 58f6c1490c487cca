/*
 * Holds the character and length rules that the Code 39 and Code 93 generators apply around their
 * calls to zint. fixedText repairs what it can and drops the rest, while validateText judges the
 * same text unrepaired and returns the code of the first rule it finds broken. Both rest on
 * isBadChar and sizeOfChar, so a change to the accepted characters reaches repair and validation
 * together.
 */
#include "barcodes/Generators/Code39Family.h"

#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

namespace BarcodesLib::Code39Family {

namespace {

bool isDigitOrUpper(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

bool isBadChar(char c, bool fullASCII)
{
    if (fullASCII)
        return !(isDigitOrUpper(c) || isLower(c) || contains(" !\"#$%&'()*+,-./:;<>?`{|}~", c));
    return !(isDigitOrUpper(c) || contains(" -.$/+%", c));
}

int sizeOfChar(char c, bool fullASCII)
{
    // So "Ab" takes 1 + 2 = 3 units in the full-ASCII set and 1 + 1 = 2 in the basic one.
    if (isDigitOrUpper(c) || (!fullASCII && isLower(c)))
        return 1;
    return 2;
}

std::string fixedText(const std::string& text, bool fullASCII, int maxUnits)
{
    std::string cleaned;
    for (char c : text) {
        if (!isBadChar(c, fullASCII))
            cleaned += c;
        else if (!fullASCII && !isBadChar(toUpperASCII(c), fullASCII))
            cleaned += toUpperASCII(c);
    }

    std::size_t kept = 0;
    for (int units = 0; kept < text.size(); ++kept) {
        units += sizeOfChar(text[kept], fullASCII);
        if (units > maxUnits)
            break;
    }
    // cleaned is never longer than text, so kept may lie past its end; substr then returns the
    // whole of cleaned.
    return cleaned.substr(0, kept);
}

int validateText(const std::string& text, bool fullASCII, int maxUnits)
{
    if (text.empty())
        return Validation::BadLength;
    int units = 0;
    for (char c : text) {
        if (isBadChar(c, fullASCII) && (fullASCII || isBadChar(toUpperASCII(c), fullASCII)))
            return Validation::InvalidCharacter;
        units += sizeOfChar(c, fullASCII);
    }
    return units > maxUnits ? Validation::TooLong : Validation::Ok;
}

BarcodeData emptySymbol(int result)
{
    BarcodeData data;
    data.width = 25;
    data.rows = 1;
    data.result = result;
    data.data.emplace_back();
    encodeLines(data.data.back(), "1001011011010100101101101");
    return data;
}

} // namespace BarcodesLib::Code39Family
