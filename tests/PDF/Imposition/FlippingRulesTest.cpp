/*
 * Pins how a text of flags turns into a flip decision for each cell index. The helper reads
 * flip(0) up to flip(n - 1), so asking for more flags than the text holds also shows how they
 * repeat.
 */
#include "PDF/Imposition/FlippingRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pdf::imposition::FlippingRules;

// The first `n` flags, read cyclically.
std::vector<bool> flags(const FlippingRules& rules, std::size_t n)
{
    std::vector<bool> result;
    for (std::size_t i = 0; i < n; ++i)
        result.push_back(rules.flip(i));
    return result;
}

TEST(FlippingRules, FlagsRepeatOverTheCells)
{
    const FlippingRules rules("0 1 1 0");
    // Four flags wrap by index: 5 lands on flag 1, which is true, and 4 on flag 0, which is false.
    EXPECT_TRUE(rules.flip(5));
    EXPECT_FALSE(rules.flip(4));
    EXPECT_EQ(flags(rules, 4), (std::vector<bool>{false, true, true, false}));
}

TEST(FlippingRules, ReadingStopsAtAWordWithoutLeadingDigit)
{
    EXPECT_EQ(flags(FlippingRules("1 x 1"), 3), (std::vector<bool>{true, true, true})); // one flag: true
    EXPECT_EQ(flags(FlippingRules("0 x 1"), 3), (std::vector<bool>{false, false, false}));
    // A minus sign is no digit, so reading ends before the later 1 is reached.
    EXPECT_EQ(flags(FlippingRules("-1 1"), 2), (std::vector<bool>{false, false})); // no flags
}

TEST(FlippingRules, LeadingDigitsDecide)
{
    // The value of the digits counts, not their spelling: 01 and 2 are non-zero, 1x reads as 1,
    // and 00 is zero.
    EXPECT_EQ(flags(FlippingRules(std::string("1 01 2 1x 0 00")), 6),
              (std::vector<bool>{true, true, true, true, false, false}));
}

TEST(FlippingRules, NoTextNeverFlips)
{
    EXPECT_FALSE(FlippingRules("").flip(0));
    EXPECT_FALSE(FlippingRules(static_cast<const char*>(nullptr)).flip(7));
    EXPECT_FALSE(FlippingRules().flip(1));
}

} // namespace
