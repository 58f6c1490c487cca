#include "barcodes/gs1/Patterns.h"
#include "barcodes/gs1/AINotation.h"

#include <gtest/gtest.h>

using namespace BarcodesLib::gs1;

namespace {

// Two digits, then an item of a kind no set has.
const std::vector<PatternItem> kUnknownKind{{0, 2, 2, false}, {3, 0, 5, false}};

struct Case
{
    const char* pattern;
    std::string data;
    // matchPattern's code, and the data after fixByPattern.
    int code;
    std::string fixed;
};

} // namespace

TEST(Patterns, MatchAndRepair)
{
    const std::string zeros14(14, '0');
    const std::vector<Case> cases{
        {"N14+cd", "98898765432106", 0, "98898765432106"},
        // The 14th digit is replaced by the right check digit.
        {"N14+cd", "98898765432107", 2, "98898765432106"},
        // 13 digits gain their check digit.
        {"N14+cd", "9889876543210", 1, "98898765432106"},
        // The first 13 digits and the check digit; the rest is dropped.
        {"N14+cd", "988987654321060", 3, "98898765432106"},
        {"N14+cd", "9889876543210A", 4, "98898765432106"},
        {"N14+cd", "", 1, zeros14},
        {"N6", "2412", 1, "002412"},
        {"N6", "24-12-31", 4, "241231"},
        // Letters are dropped from digits, not upper-cased.
        {"N6", "a1b2", 1, "000012"},
        {"N6", "a1b2c3", 4, "000123"},
        // Set 82 keeps lower case and drops the blank and "#".
        {"X..20", "ab c#1", 4, "abc1"},
        {"X..20", "A(B)", 0, "A(B)"},
        // Set 39 upper-cases.
        {"Y..30", "ab-c", 4, "AB-C"},
        {"Y..30", "AB-C", 0, "AB-C"},
        {"N13+cd X..17", "1234567890128ABC", 0, "1234567890128ABC"},
        // The 13th digit is the first field's check digit, "1234" the second field.
        {"N13+cd N..12", "12345678901281234", 0, "12345678901281234"},
        {"N13+cd N..12", "12345678901271234", 2, "12345678901281234"},
        // A short field is reported before a bad character, a bad character
        // before surplus characters.
        {"N3", "1a", 1, "001"},
        {"N2", "1a3", 4, "13"},
        {"N3 X..9", "12", 1, "012"},
        {"N..8", "", 0, ""},
        {"", "", 0, ""},
        {"", "any data", 3, "any data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " \"" + c.data + "\"");
        const std::vector<PatternItem> pattern = parsePattern(c.pattern);
        EXPECT_EQ(matchPattern(c.data, pattern), c.code);
        EXPECT_EQ(fixByPattern(c.data, pattern), c.fixed);
        if (!pattern.empty()) {
            EXPECT_EQ(matchPattern(c.fixed, pattern), 0) << "repaired";
        }
    }
}

TEST(Patterns, AnUnknownKindSpoilsThePattern)
{
    // Even after the first item matched.
    EXPECT_EQ(matchPattern("12abc", kUnknownKind), 14);
    EXPECT_EQ(matchPattern("12", kUnknownKind), 14);
    // The first failing item decides.
    EXPECT_EQ(matchPattern("", kUnknownKind), 1);
    EXPECT_EQ(matchPattern("1", {{-1, 0, 1, false}}), 14);
    EXPECT_EQ(fixByPattern("12abc", kUnknownKind), "12abc");
    EXPECT_EQ(fixByPattern("x y", {{-1, 0, 1, false}}), "x y");
}

TEST(Patterns, FaultyLengthsStayHarmless)
{
    // Not in the table, but a pattern may come from elsewhere.
    const std::vector<PatternItem> checkDigitOfNothing{{0, 0, 0, true}};
    EXPECT_EQ(matchPattern("", checkDigitOfNothing), 2);
    EXPECT_EQ(fixByPattern("", checkDigitOfNothing), "0");
    const std::vector<PatternItem> negative{{0, -3, -1, false}, {0, 0, 2, false}};
    EXPECT_EQ(matchPattern("12", negative), 0);
    EXPECT_EQ(fixByPattern("12", negative), "12");
}
