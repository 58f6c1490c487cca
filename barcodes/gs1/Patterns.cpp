/*
 * Checks data against an AI's pattern and repairs data to fit one. Both functions walk the items
 * in order with a single read position, each item taking as many characters as its maximum allows
 * and never giving any back for a later item.
 */
#include "barcodes/gs1/Patterns.h"

#include "barcodes/CheckDigits.h"
#include "barcodes/TextFunctions.h"
#include "barcodes/Validation.h"

#include <algorithm>

namespace BarcodesLib::gs1 {

namespace {

// The GS1 AI encodable character sets; the first character fills short fields.
const std::string kAlphabets[] = {
    "0123456789",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#-/",
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!\"%&'()*+,-./:;<=>?_",
};

bool knownKind(const PatternItem& item)
{
    return item.kind >= 0 && item.kind <= 2;
}

// The kind indexes the table directly, so callers must have passed the item through `knownKind`
// first.
bool inAlphabet(char c, const PatternItem& item)
{
    return kAlphabets[item.kind].find(c) != std::string::npos;
}

// Lengths below zero in a pattern count as zero.
std::size_t lengthOf(int length)
{
    return static_cast<std::size_t>(std::max(0, length));
}

// Where the item's data ends when it starts at `position`: it takes as many
// characters as it may.
std::size_t itemEnd(const std::string& data, std::size_t position, const PatternItem& item)
{
    return std::min(position + lengthOf(item.maxLength), data.size());
}

} // namespace

int matchPattern(const std::string& data, const std::vector<PatternItem>& pattern)
{
    std::size_t position = 0;
    for (const PatternItem& item : pattern) {
        if (!knownKind(item))
            return Validation::FaultyGS1Pattern;
        // Earlier items are greedy: with items of 1 to 3 and exactly 2 characters, "1234" gives
        // three to the first, and the second fails here because 3 + 2 > 4.
        if (position + lengthOf(item.minLength) > data.size())
            return Validation::BadLength;
        const std::size_t end = itemEnd(data, position, item);
        for (std::size_t i = position; i < end; ++i) {
            if (!inAlphabet(data[i], item))
                return Validation::InvalidCharacter;
        }
        // An empty field has no check digit to be right.
        if (item.checkDigit &&
            (end == position || computeCrcGS1(data.substr(position, end - 1 - position)) != data[end - 1]))
            return Validation::WrongCheckDigit;
        position = end;
    }
    return position == data.size() ? Validation::Ok : Validation::TooLong;
}

std::string fixByPattern(const std::string& data, const std::vector<PatternItem>& pattern)
{
    if (pattern.empty() || !std::all_of(pattern.begin(), pattern.end(), knownKind))
        return data;

    std::string fixed;
    std::size_t read = 0;
    for (const PatternItem& item : pattern) {
        const std::size_t maxLength = lengthOf(item.maxLength);
        std::string field;
        // Dropped characters are consumed without counting towards the field, so separators don't
        // shorten it. Whatever is unread after the last item is lost.
        while (read < data.size() && field.size() < maxLength) {
            const char c = data[read++];
            if (inAlphabet(c, item))
                field += c;
            else if (inAlphabet(toUpperASCII(c), item))
                field += toUpperASCII(c);
        }
        // One place is kept free for the check digit: with both lengths 14, "123" is padded to 13
        // characters before the digit is added.
        const std::size_t filled = lengthOf(item.checkDigit ? item.minLength - 1 : item.minLength);
        if (field.size() < filled)
            field.insert(0, filled - field.size(), kAlphabets[item.kind].front());
        if (item.checkDigit) {
            // Only a field at its maximum length is taken to include a check digit, which is
            // replaced; a shorter one is taken as lacking it and gets one appended.
            if (!field.empty() && field.size() == maxLength)
                field.pop_back();
            field += computeCrcGS1(field);
        }
        fixed += field;
    }
    return fixed;
}

} // namespace BarcodesLib::gs1
