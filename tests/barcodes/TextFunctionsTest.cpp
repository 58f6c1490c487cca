/*
 * Checks the small text helpers and the check digit functions with fixed inputs: characters to
 * numbers and back, searching, replacing, turning a pattern into modules, and the weighted and
 * plain modulo 10 sums.
 */
#include "barcodes/TextFunctions.h"
#include "barcodes/CheckDigits.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;

TEST(TextFunctions, DigitsAndLettersAsNumbers)
{
    EXPECT_EQ(ctoi('0'), 0);
    EXPECT_EQ(ctoi('9'), 9);
    EXPECT_EQ(ctoi('A'), 10);
    EXPECT_EQ(ctoi('Z'), 35);
    EXPECT_EQ(itoc(0), '0');
    EXPECT_EQ(itoc(9), '9');
    EXPECT_EQ(itoc(10), 'A');
    EXPECT_EQ(itoc(35), 'Z');
}

TEST(TextFunctions, Search)
{
    EXPECT_TRUE(contains("0123", '3'));
    EXPECT_FALSE(contains("0123", 'x'));
    EXPECT_FALSE(contains("", 'x'));
    EXPECT_EQ(cpos("0123", '2'), 2);
    // Absent reads like the first position.
    EXPECT_EQ(cpos("0123", '0'), 0);
    EXPECT_EQ(cpos("0123", 'x'), 0);
}

TEST(TextFunctions, ReplaceEveryOccurrence)
{
    std::string text = "(01)123(10)AB";
    replaceString(text, "(", "[");
    replaceString(text, ")", "]");
    EXPECT_EQ(text, "[01]123[10]AB");
    // A replacement can make a new occurrence, which is replaced too.
    text = "aab";
    // The first pass turns "aab" into "ab", which matches again and becomes "b".
    replaceString(text, "ab", "b");
    EXPECT_EQ(text, "b");
}

TEST(TextFunctions, ModulesFromAPattern)
{
    std::vector<bool> modules{true};
    // Each character is one module, not a width: '0' is light, '1' and '2' are dark. They are
    // appended after the module already there.
    encodeLines(modules, "1020");
    EXPECT_EQ(modules, (std::vector<bool>{true, true, false, true, false}));
}

TEST(CheckDigits, WeightedThreeOne)
{
    // Weights alternate 3 and 1 from the right: "123" gives 3*3 + 2*1 + 1*3 = 14, and 6 more reach
    // 20. All three functions must agree whatever the length.
    for (auto crc : {computeCrcGS1, computeCrcUPCA, computeCrcEAN13}) {
        EXPECT_EQ(crc("123"), '6');
        EXPECT_EQ(crc("12"), '3');
        EXPECT_EQ(crc(""), '0');
        EXPECT_EQ(crc("400638133393"), '1');
        EXPECT_EQ(crc("03600029145"), '2');
    }
}

TEST(CheckDigits, PlainSum)
{
    // Unweighted: 1 + 2 + 3 + 4 = 10 needs nothing more, while a sum of 1 needs 9.
    EXPECT_EQ(computeCrcModulo10("1234"), '0');
    EXPECT_EQ(computeCrcModulo10("1"), '9');
    EXPECT_EQ(computeCrcModulo10(""), '0');
    // Not digits: still a digit comes back.
    const char crc = computeCrcModulo10(" ");
    EXPECT_TRUE(crc >= '0' && crc <= '9');
}
