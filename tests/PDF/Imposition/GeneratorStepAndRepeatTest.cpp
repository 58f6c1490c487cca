/*
 * Checks a layout that repeats each page in neighbouring cells, with the copies running on across
 * rows and sides. A copy count of 0 means as many copies as a side has cells. In duplex the
 * repeated unit is a pair of pages, front and back.
 */
#include "PDF/Imposition/GeneratorStepAndRepeat.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::sheetPages;
using Sides = std::vector<std::string>;

TEST(GeneratorStepAndRepeat, EachPageRepeatedInConsecutiveCells)
{
    // Five pages three times make 15 cells, so four sides of four leave one blank.
    const GeneratorStepAndRepeat repeat(5, 2, 2, 3, false, "", false);
    EXPECT_EQ(sheetPages(repeat, 2), (Sides{"0 0 / 0 1", "1 1 / 2 2", "2 3 / 3 3", "4 4 / 4 -"}));
}

TEST(GeneratorStepAndRepeat, NoCopiesFillsEachSideWithOnePage)
{
    // Page 2 has no partner, so its back is a blank side; without duplex that side is not added.
    EXPECT_EQ(sheetPages(GeneratorStepAndRepeat(3, 2, 1, 0, true, "", false), 2), (Sides{"0 0", "1 1", "2 2", "- -"}));
    EXPECT_EQ(sheetPages(GeneratorStepAndRepeat(3, 2, 1, 0, false, "", false), 2), (Sides{"0 0", "1 1", "2 2"}));
}

TEST(GeneratorStepAndRepeat, DuplexShowsOddPagesBehindEvenOnes)
{
    EXPECT_EQ(sheetPages(GeneratorStepAndRepeat(3, 2, 1, 2, true, "", false), 2), (Sides{"0 0", "1 1", "2 2", "- -"}));
    // Copies that do not fill a row: the back mirrors the front, cell behind cell.
    EXPECT_EQ(sheetPages(GeneratorStepAndRepeat(4, 2, 2, 3, true, "", false), 2),
              (Sides{"0 0 / 0 2", "1 1 / 3 1", "2 2 / - -", "3 3 / - -"}));
}

TEST(GeneratorStepAndRepeat, TextVariables)
{
    const ITextFormatterPtr formatter = makeTextFormatter("{layout}: {copies} of {columns}x{rows}", {});
    GeneratorStepAndRepeat(3, 3, 2, 0, false, "", false).setupCustomTextVariables(formatter);
    // The variable shows the copies actually placed, 3 × 2 = 6, not the 0 passed in.
    EXPECT_EQ(formatter->text(), "Step & Repeat: 6 of 3x2");
    const ITextFormatterPtr withCopies = makeTextFormatter("{copies}", {});
    GeneratorStepAndRepeat(3, 3, 2, 4, false, "", false).setupCustomTextVariables(withCopies);
    EXPECT_EQ(withCopies->text(), "4");
}

} // namespace
