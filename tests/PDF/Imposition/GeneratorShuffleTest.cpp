/*
 * Checks a layout where a text pattern places the pages of each group. Entries count from 1 within
 * the group, a star adds a half turn, and each later group reuses the pattern with its pages moved
 * on by the group size.
 */
#include "PDF/Imposition/GeneratorShuffle.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::sheetPages;
using Sides = std::vector<std::string>;

TEST(GeneratorShuffle, PatternRepeatsForEveryGroup)
{
    // Entry 4 is page 3 in the first group and 3 + 4 = 7 in the second.
    EXPECT_EQ(sheetPages(GeneratorShuffle(8, 2, 2, 4, "1 4 2* 3", false, false), 2),
              (Sides{"0 3 / 1@180 2", "4 7 / 5@180 6"}));
}

TEST(GeneratorShuffle, MissingPagesOfTheLastGroupAreBlank)
{
    EXPECT_EQ(sheetPages(GeneratorShuffle(6, 2, 2, 4, "1 4 2* 3", false, false), 2),
              (Sides{"0 3 / 1@180 2", "4 - / 5@180 -"}));
}

TEST(GeneratorShuffle, BlankEntriesStayBlankInEveryGroup)
{
    EXPECT_EQ(sheetPages(GeneratorShuffle(4, 3, 1, 2, "2 x 1", false, false), 3), (Sides{"1 - 0", "3 - 2"}));
}

TEST(GeneratorShuffle, EmptyPatternGivesBlankSides)
{
    EXPECT_EQ(sheetPages(GeneratorShuffle(8, 2, 1, 4, "", false, false), 2), (Sides{"- -"}));
    // With groups of 4, the entries 0 and 5 are out of range and abc is no number, so no page
    // remains.
    EXPECT_EQ(sheetPages(GeneratorShuffle(8, 2, 1, 4, "0 5 abc", true, false), 2), (Sides{"- -", "- -"}));
}

TEST(GeneratorShuffle, DuplexPairsEachCellWithTheOneBehind)
{
    // Both entries share one cell: page 1 in front, page 0 behind. The second group fills the next
    // cell with 3 and 2.
    EXPECT_EQ(sheetPages(GeneratorShuffle(4, 2, 1, 2, "2 1", true, false), 2), (Sides{"1 3", "2 0"}));
    // Turned pages get the extra half turn of duplex backs.
    EXPECT_EQ(sheetPages(GeneratorShuffle(4, 2, 1, 2, "2* 1", true, true), 2), (Sides{"1@180 3@180", "2@180 0@180"}));
}

TEST(GeneratorShuffle, GroupSizeZeroTakesNoPages)
{
    const GeneratorShuffle shuffle(4, 2, 1, 0, "x 1", false, false);
    EXPECT_EQ(shuffle.GetSheetCount(), 0u);
}

} // namespace
