/*
 * Checks the table of GS1 application identifiers and the lookup by key. One test walks the whole
 * table for order, key lengths and well-formed patterns; the others look up chosen keys and
 * compare patterns and titles. Patterns are first turned into the short GS1 notation, so the
 * expected values read as text. A key that isn't in the table gives an empty definition, which the
 * title test uses to skip gaps in its number ranges.
 */
#include "barcodes/gs1/AITable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace BarcodesLib::gs1;

namespace {

// A pattern as the GS1 tables write it: "N13+cd X..17".
std::string notation(const std::vector<PatternItem>& pattern)
{
    // Items are joined by a space: a 13-digit item with a check digit followed by up to 17
    // characters becomes "N13+cd X..17".
    std::string text;
    for (const PatternItem& item : pattern) {
        if (!text.empty())
            text += " ";
        // Kinds 0, 1 and 2 select N, Y and X. The clamp keeps the index inside the four
        // characters, so a kind of 3 or more prints as "?".
        text += "NYX?"[std::clamp(item.kind, 0, 3)];
        // Equal limits print as one number, as in "N6". A minimum of 0 is left out, so "X..30"
        // stands for 0 to 30, while a minimum of 1 would print as "X1..30".
        if (item.minLength == item.maxLength)
            text += std::to_string(item.maxLength);
        else
            text += (item.minLength > 0 ? std::to_string(item.minLength) : "") + ".." + std::to_string(item.maxLength);
        if (item.checkDigit)
            text += "+cd";
    }
    return text;
}

// The keys from `first` to `last`, both included, as 4-digit texts.
std::vector<std::string> keys(int first, int last)
{
    // Nothing is padded with zeros, so the texts have 4 digits only for numbers from 1000 to 9999.
    std::vector<std::string> all;
    for (int key = first; key <= last; ++key)
        all.push_back(std::to_string(key));
    return all;
}

} // namespace

TEST(AITable, EveryKeyOnceInAscendingOrder)
{
    const std::vector<AIDefinition>& table = aiTable();
    // The total matches the counts by key length at the end: 25 + 35 + 456 = 516.
    ASSERT_EQ(table.size(), 516u);
    std::map<std::size_t, int> keysOfLength;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const AIDefinition& entry = table[i];
        // Adds the key to the message of a check that fails within this round of the loop.
        SCOPED_TRACE(entry.ai);
        ++keysOfLength[entry.ai.size()];
        EXPECT_TRUE(std::all_of(entry.ai.begin(), entry.ai.end(), [](char c) { return c >= '0' && c <= '9'; }));
        // Strictly less rules out duplicates as well as wrong order. Keys compare as text, not as
        // numbers, so "253" comes before "30".
        if (i > 0) {
            EXPECT_LT(table[i - 1].ai, entry.ai);
        }
        EXPECT_FALSE(entry.title.empty());
        EXPECT_GE(entry.pattern.size(), 1u);
        EXPECT_LE(entry.pattern.size(), 3u);
        for (const PatternItem& item : entry.pattern) {
            // A check digit needs a known position, so such an item must have a fixed length; the
            // shortest allowed here is 13.
            if (item.checkDigit) {
                EXPECT_EQ(item.minLength, item.maxLength);
                EXPECT_GE(item.maxLength, 13);
            }
        }
    }
    EXPECT_EQ(keysOfLength, (std::map<std::size_t, int>{{2, 25}, {3, 35}, {4, 456}}));
}

TEST(AITable, Patterns)
{
    // Pairs of key and expected notation, with fixed, open and multi-part patterns among them.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"00", "N18+cd"},        {"01", "N14+cd"},        {"02", "N14+cd"},     {"17", "N6"},
        {"253", "N13+cd X..17"}, {"255", "N13+cd N..12"}, {"3103", "N6"},       {"3959", "N6"},
        {"3900", "N..15"},       {"3919", "N3 N..15"},    {"402", "N17+cd"},    {"421", "N3 X..9"},
        {"7007", "N6..12"},      {"7040", "N1 X3"},       {"7239", "X2 X..28"}, {"8003", "N14+cd X..16"},
        {"8006", "N14 N2 N2"},   {"8008", "N8 N..4"},     {"8010", "Y..30"},    {"8018", "N18+cd"},
        {"8026", "N14 N2 N2"},   {"8200", "X..70"},       {"90", "X..30"},      {"99", "X..90"},
    };
    for (const auto& [ai, pattern] : rows) {
        const AIDefinition entry = element(ai);
        // Tells a real hit from the empty definition that an unknown key gives.
        EXPECT_EQ(entry.ai, ai);
        EXPECT_EQ(notation(entry.pattern), pattern) << ai;
    }
    // Ten keys that share one pattern.
    for (const std::string& ai : keys(7030, 7039))
        EXPECT_EQ(notation(element(ai).pattern), "N3 X..27") << ai;
}

TEST(AITable, UnknownKeysGiveAnEmptyDefinition)
{
    // Bare family prefixes are no keys; nothing is trimmed or unbracketed.
    for (const std::string ai : {"", "14", "310", "703", "3960", "01 ", " 01", "(01)", "0", "001", "a1"}) {
        // An unknown key is no error: key, title and pattern all come back empty, so a caller can
        // test any of them. Keys must match exactly, and even a blank before or after "01" makes
        // it unknown.
        const AIDefinition entry = element(ai);
        EXPECT_EQ(entry.ai, "") << ai;
        EXPECT_EQ(entry.title, "") << ai;
        EXPECT_TRUE(entry.pattern.empty()) << ai;
    }
}

TEST(AITable, Titles)
{
    EXPECT_EQ(element("00").title, "Serial Shipping Container Code (SSCC)");
    EXPECT_EQ(element("01").title, "Global Trade Item Number (GTIN)");
    // The last digit of these keys varies within one family, and the title must not change with
    // it.
    for (const std::string& ai : keys(3100, 3105))
        EXPECT_EQ(element(ai).title, "Net weight, kilograms (variable measure trade item)");
    for (const std::string& ai : keys(3300, 3305))
        EXPECT_EQ(element(ai).title, "Logistic weight, kilograms");
    for (const std::string& ai : keys(3460, 3465))
        EXPECT_EQ(element(ai).title, "Width, diameter, or second dimension, yard");
    EXPECT_EQ(element("8018").title, "Global Service Relation Number to identify the relationship between an "
                                     "organisation offering services and the recipient of services");
    EXPECT_EQ(element("90").title, "Information mutually agreed between trading partners");
    for (const std::string ai : {"91", "95", "99"})
        EXPECT_EQ(element(ai).title, "Company internal information");

    // Only the families of variable measure trade items say so.
    const std::string variableMeasure = " (variable measure trade item)";
    // True when the title ends in the phrase. The size check comes first because the unsigned
    // subtraction below it would wrap around for a shorter title, such as the empty one of an
    // unknown key.
    const auto saysVariableMeasure = [&](const std::string& ai) {
        const std::string title = element(ai).title;
        return title.size() > variableMeasure.size() &&
               title.compare(title.size() - variableMeasure.size(), std::string::npos, variableMeasure) == 0;
    };
    EXPECT_TRUE(saysVariableMeasure("30"));
    for (const auto& [first, last] : std::vector<std::pair<int, int>>{
             {3100, 3295}, {3500, 3525}, {3560, 3575}, {3600, 3615}, {3640, 3665}, {3920, 3939}, {3950, 3959}}) {
        for (const std::string& ai : keys(first, last)) {
            // The ranges run across numbers that are no keys. Without this skip their empty titles
            // would fail the check.
            if (!element(ai).pattern.empty()) {
                EXPECT_TRUE(saysVariableMeasure(ai)) << ai;
            }
        }
    }
    // The ranges between those above, whose titles must not carry the phrase. Here the skip
    // matters in another way: an empty title would pass without testing anything.
    for (const auto& [first, last] :
         std::vector<std::pair<int, int>>{{3300, 3495}, {3530, 3555}, {3620, 3635}, {3670, 3695}}) {
        for (const std::string& ai : keys(first, last)) {
            if (!element(ai).pattern.empty()) {
                EXPECT_FALSE(saysVariableMeasure(ai)) << ai;
            }
        }
    }
}
