/*
 * Checks how a pattern text becomes a list of page entries: a number picks a page of the group,
 * counted from 1, a star after it turns the page by 180 degrees, and x makes a blank.
 */
#include "PDF/Imposition/ShuffleList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pdf::imposition::ShuffleList;
using Page = ShuffleList::Page;

std::vector<Page> entries(const ShuffleList& list)
{
    std::vector<Page> result;
    for (std::size_t i = 0; i < list.GetPagesCount(); ++i)
        result.push_back(list.GetPage(i));
    return result;
}

TEST(ShuffleList, PatternWords)
{
    const ShuffleList list(4, "1 4* x 9 2");
    EXPECT_EQ(list.GetGroupSize(), 4u);
    // The 9 lies beyond the group of 4 and leaves no entry, so the 2 moves up to the fourth place;
    // the x does keep a place.
    const std::vector<Page> expected{{1, false}, {4, true}, Page::Empty, {2, false}};
    EXPECT_EQ(entries(list), expected);
    EXPECT_TRUE(list.GetPage(1).rotate180);
    EXPECT_EQ(list.GetPage(2).page, -1);
}

TEST(ShuffleList, MalformedWordsAreSkipped)
{
    // A word counts only as a whole: 3a is not read as 3, nor 1*2 as 1.
    EXPECT_EQ(ShuffleList(4, std::string("0 3a * 1*2 ** -1 4x")).GetPagesCount(), 0u);
    // Capital X and a leading zero are accepted, while a number too large to hold is skipped.
    EXPECT_EQ(entries(ShuffleList(4, "X 03 99999999999999999999999 2")),
              (std::vector<Page>{Page::Empty, {3, false}, {2, false}}));
}

TEST(ShuffleList, PastTheEndIsBlank)
{
    const ShuffleList list(4, "1 2 3 4");
    EXPECT_EQ(list.GetPage(10), Page::Empty);
    EXPECT_EQ(ShuffleList(4).GetPagesCount(), 0u);
    EXPECT_EQ(ShuffleList(4, static_cast<const char*>(nullptr)).GetPagesCount(), 0u);
}

TEST(ShuffleList, BlankEntriesAreEqualWhateverTheirTurn)
{
    // A blank has nothing to turn, so its flag is ignored in comparisons.
    EXPECT_EQ((Page{-1, true}), Page::Empty);
    EXPECT_NE((Page{2, true}), (Page{2, false}));
    EXPECT_NE((Page{2, false}), (Page{3, false}));
}

} // namespace
