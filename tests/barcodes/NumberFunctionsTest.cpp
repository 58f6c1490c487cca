/*
 * Checks three number helpers: reading an int from the front of a text, filling a vector with
 * evenly stepped values, and printing a count of hundredths as a decimal. Each test calls the
 * functions directly and shares no state with the others.
 */
#include "barcodes/NumberFunctions.h"

#include <gtest/gtest.h>

#include <climits>

using namespace BarcodesLib;

TEST(NumberFunctions, StringToIntReadsLikeAStream)
{
    struct Case
    {
        const char* text;
        int value;
        bool ok;
    };
    const std::vector<Case> cases{
        {"12", 12, true},
        {"007", 7, true},
        {"  \t-42xyz", -42, true},
        {"+5", 5, true},
        {"12a4", 12, true},
        {"", 0, false},
        {"abc", 0, false},
        {"-", 0, false},
        {" ", 0, false},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"2147483648", INT_MAX, false},
        {"-2147483649", INT_MIN, false},
        {"999999999999999999999999999999", INT_MAX, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves ok unwritten fails
        // below.
        bool ok = !c.ok;
        EXPECT_EQ(stringToInt(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(stringToInt(c.text), c.value) << c.text;
    }
}

TEST(NumberFunctions, FillRangeEndsAtTheFirstValueNotBelowTheEnd)
{
    std::vector<double> values{1.0};
    // The 1.0 stays and 16 values follow it: index 6 is 2.25 + 5 * 0.05 = 2.5, and the last is
    // 2.25 + 15 * 0.05 = 3.0.
    fillRange(values, 2.25, 3.0, 0.05);
    ASSERT_EQ(values.size(), 17u);
    EXPECT_EQ(values[0], 1.0);
    EXPECT_EQ(values[1], 2.25);
    EXPECT_DOUBLE_EQ(values[6], 2.5);
    EXPECT_DOUBLE_EQ(values.back(), 3.0);

    std::vector<double> none;
    fillRange(none, 3.0, 3.0, 0.05);
    fillRange(none, 4.0, 3.0, 0.05);
    // A step that would never reach the end.
    fillRange(none, 2.0, 3.0, 0);
    fillRange(none, 2.0, 3.0, -1);
    EXPECT_TRUE(none.empty());
}

TEST(NumberFunctions, HundredthsText)
{
    EXPECT_EQ(hundredthsText(0), "0.00");
    EXPECT_EQ(hundredthsText(5), "0.05");
    EXPECT_EQ(hundredthsText(250), "2.50");
    EXPECT_EQ(hundredthsText(123456), "1234.56");
}
