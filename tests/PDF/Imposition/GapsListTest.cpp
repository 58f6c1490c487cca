/*
 * Checks the reading of a gap list from text and the cyclic lookup and sum over it. The table
 * sends each text through both the C string and the std::string constructor and expects the same
 * gaps. The remaining tests cover null text, indexes past the end and the grammar of a single
 * number word.
 */
#include "PDF/Imposition/GapsList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pdf::imposition::GapsList;

std::vector<double> gapsOf(const GapsList& list)
{
    std::vector<double> gaps;
    // GetGap wraps past the end, so the item count has to bound the loop.
    for (std::size_t i = 0; i < list.GetItemsCount(); ++i)
        gaps.push_back(list.GetGap(i));
    return gaps;
}

struct GapText
{
    const char* text;
    std::vector<double> gaps;
};

class GapTexts : public ::testing::TestWithParam<GapText>
{ };

TEST_P(GapTexts, ReadAsTheUserMeantThem)
{
    EXPECT_EQ(gapsOf(GapsList(GetParam().text)), GetParam().gaps) << "text: " << GetParam().text;
    EXPECT_EQ(gapsOf(GapsList(std::string(GetParam().text))), GetParam().gaps);
}

// Reading stops at the first word that is no number and keeps the gaps before it: "3 abc 4" gives
// 3, "5mm 4" nothing. A negative gap becomes 0, and a comma serves as decimal point.
INSTANTIATE_TEST_SUITE_P(Table, GapTexts,
                         ::testing::Values(GapText{"", {}}, GapText{"  \t\n ", {}}, GapText{"3 abc 4", {3}},
                                           GapText{"-2 4", {0, 4}}, GapText{"5mm 4", {}}, GapText{"7,5", {7.5}},
                                           GapText{"10, 20", {10, 20}}, GapText{"+3", {3}}, GapText{"1.2.3 4", {}},
                                           GapText{"2 1.2.3 4", {2}}, GapText{"5. .5", {5, 0.5}},
                                           GapText{"- +", {0, 0}}, GapText{"3- 4", {}},
                                           GapText{"12.25\t0.125\n8", {12.25, 0.125, 8}}, GapText{"1e3", {}}));

TEST(GapsList, AbsentTextIsEmpty)
{
    const GapsList list(static_cast<const char*>(nullptr));
    EXPECT_EQ(list.GetItemsCount(), 0u);
    EXPECT_EQ(list.GetGap(3), 0.0);
    EXPECT_EQ(list.GetTotalGap(5), 0.0);
}

TEST(GapsList, GapsRepeatCyclically)
{
    const GapsList list("1 2");
    EXPECT_EQ(list.GetGap(5), 2.0);
    EXPECT_EQ(list.GetGap(4), 1.0);
    // Three gaps of the cycle: 1 + 2 + 1 = 4.
    EXPECT_EQ(list.GetTotalGap(3), 4.0);
    EXPECT_EQ(list.GetTotalGap(0), 0.0);
}

TEST(GapsList, NumberWordGrammar)
{
    // Starts as true so that the first call has to clear it.
    bool isNumber = true;
    EXPECT_EQ(GapsList::stringToDouble("", isNumber), 0.0);
    EXPECT_FALSE(isNumber);
    EXPECT_EQ(GapsList::stringToDouble("-12.5", isNumber), -12.5);
    EXPECT_TRUE(isNumber);
    // A lone sign is a number of value 0, hence the two zero gaps for "- +" in the table.
    EXPECT_EQ(GapsList::stringToDouble("-", isNumber), 0.0);
    EXPECT_TRUE(isNumber);
    GapsList::stringToDouble("1+2", isNumber);
    EXPECT_FALSE(isNumber);
    EXPECT_DOUBLE_EQ(GapsList::stringToDouble("0.001", isNumber), 0.001);
    EXPECT_TRUE(isNumber);
}

} // namespace
