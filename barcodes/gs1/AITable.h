#pragma once

#include <string>
#include <vector>

// The GS1 application identifiers (AIs) with the data pattern of each.
namespace BarcodesLib::gs1 {

// One field of an AI's data.
struct PatternItem
{
    // The field's character set: 0 digits (N), 1 GS1 set 39 (Y), 2 GS1 set 82
    // (X); any other value makes the pattern invalid.
    int kind = 0;
    int minLength = 0;
    int maxLength = 0;
    // The field's last character is the GS1 modulo-10 check digit of the others.
    bool checkDigit = false;
};

struct AIDefinition
{
    // 2, 3 or 4 digits.
    std::string ai;
    std::string title;
    // The fields in order; empty for an unknown AI.
    std::vector<PatternItem> pattern;
};

// Every AI once, in ascending order of `ai`; the families whose last digit is
// a variable (310n, 703s, ...) have one entry per digit. Built on first use
// (most runs draw no GS1 barcode), never changed.
const std::vector<AIDefinition>& aiTable();

// The entry whose key equals `ai` byte for byte; an empty definition when
// there is none.
AIDefinition element(const std::string& ai);

} // namespace BarcodesLib::gs1
