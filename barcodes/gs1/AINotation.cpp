/*
 * Reads two small notations into plain lists. A pattern is split at white space, and each item
 * gives a kind letter, a length or length range and an optional check digit mark. A key list is
 * split at commas, with ranges written out key by key. Lengths and range ends go through
 * std::stoi, which throws when no number is there.
 */
#include "barcodes/gs1/AINotation.h"

#include <algorithm>
#include <sstream>

namespace BarcodesLib::gs1 {

namespace {

int kindOf(char letter)
{
    switch (letter) {
    case 'N':
        return 0;
    case 'Y':
        return 1;
    default:
        return 2;
    }
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

PatternItem parseItem(std::string item)
{
    PatternItem parsed;
    parsed.kind = kindOf(item.front());
    item.erase(0, 1);
    // The mark is cut off before the lengths are read, so "N13+cd" leaves "13", for both minimum
    // and maximum.
    const auto checkDigit = item.find("+cd");
    if (checkDigit != std::string::npos) {
        parsed.checkDigit = true;
        item.erase(checkDigit);
    }
    const auto dots = item.find("..");
    if (dots == std::string::npos) {
        parsed.minLength = parsed.maxLength = std::stoi(item);
    } else {
        // With nothing before the dots the minimum is 0: "X..20" gives 0 to 20, "X2..20" gives 2
        // to 20.
        parsed.minLength = dots == 0 ? 0 : std::stoi(item.substr(0, dots));
        parsed.maxLength = std::stoi(item.substr(dots + 2));
    }
    return parsed;
}

} // namespace

std::vector<PatternItem> parsePattern(const std::string& notation)
{
    std::vector<PatternItem> pattern;
    std::istringstream items(notation);
    for (std::string item; items >> item;)
        pattern.push_back(parseItem(item));
    return pattern;
}

std::vector<std::string> expandKeys(const std::string& keys)
{
    std::vector<std::string> expanded;
    std::istringstream list(keys);
    for (std::string entry; std::getline(list, entry, ',');) {
        entry = trimmed(entry);
        const auto dash = entry.find('-');
        if (dash == std::string::npos) {
            expanded.push_back(entry);
            continue;
        }
        const std::string first = entry.substr(0, dash);
        const int last = std::stoi(entry.substr(dash + 1));
        for (int key = std::stoi(first); key <= last; ++key) {
            std::string text = std::to_string(key);
            // Zeros restore the width of the range's first key, which to_string drops: "08-11"
            // gives 08, 09, 10, 11. The min keeps the unsigned subtraction from wrapping once a
            // key is longer, as in "8-11".
            expanded.push_back(std::string(first.size() - std::min(first.size(), text.size()), '0') + text);
        }
    }
    return expanded;
}

} // namespace BarcodesLib::gs1
