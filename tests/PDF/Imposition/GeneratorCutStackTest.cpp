/*
 * Checks the page order of a layout whose sheets are piled up, cut, and the cut stacks put
 * together. Each order name gives the sequence in which page numbers advance: across the columns,
 * down the rows or deep through the pile. The stack helper builds a generator and turns each side
 * into text, with cells separated by spaces, rows by slashes and blanks shown as a dash.
 */
#include "PDF/Imposition/GeneratorCutStack.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::sheetPages;
using Sides = std::vector<std::string>;
using Order = eCutStackOrder;

// The four trailing switches default to off, so a call names just the ones it tests. The column
// count goes in twice: to the generator and to sheetPages, which needs it to break the cells into
// rows.
Sides stack(std::int32_t pages, std::int32_t columns, std::int32_t rows, Order order, bool duplex = false,
            bool rightToLeft = false, bool downToUp = false, bool reverseSheets = false)
{
    return sheetPages(
        GeneratorCutStack(pages, columns, rows, duplex, rightToLeft, downToUp, reverseSheets, order, "", false),
        columns);
}

TEST(GeneratorCutStack, OneRow)
{
    // Six pages on two cells make a pile of three: the left stack takes 0 to 2, the right one 3 to
    // 5.
    EXPECT_EQ(stack(6, 2, 1, Order::DeepRightDown), (Sides{"0 3", "1 4", "2 5"}));
    EXPECT_EQ(stack(6, 2, 1, Order::RightDeepDown), (Sides{"0 1", "2 3", "4 5"}));
    // The pile stays three deep, so the missing sixth page leaves the last right cell blank.
    EXPECT_EQ(stack(5, 2, 1, Order::DeepRightDown), (Sides{"0 3", "1 4", "2 -"}));
    EXPECT_EQ(stack(6, 2, 1, Order::DeepRightDown, false, true), (Sides{"3 0", "4 1", "5 2"}));
    EXPECT_EQ(stack(6, 2, 1, Order::DeepRightDown, false, false, false, true), (Sides{"2 5", "1 4", "0 3"}));
}

TEST(GeneratorCutStack, EveryOrderOnTwoByTwo)
{
    // The pile is two deep: the first cell holds 0 and 1, its right neighbour 2 and 3, and the
    // lower row goes on with 4.
    EXPECT_EQ(stack(8, 2, 2, Order::DeepRightDown), (Sides{"0 2 / 4 6", "1 3 / 5 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::DeepDownRight), (Sides{"0 4 / 2 6", "1 5 / 3 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::RightDeepDown), (Sides{"0 1 / 4 5", "2 3 / 6 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::RightDownDeep), (Sides{"0 1 / 2 3", "4 5 / 6 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::DownDeepRight), (Sides{"0 4 / 1 5", "2 6 / 3 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::DownRightDeep), (Sides{"0 2 / 1 3", "4 6 / 5 7"}));
    EXPECT_EQ(stack(8, 2, 2, Order::DeepRightDown, false, false, true), (Sides{"4 6 / 0 2", "5 7 / 1 3"}));
}

TEST(GeneratorCutStack, DuplexPutsTheNextPageBehind)
{
    // Backs read as seen on the back.
    EXPECT_EQ(stack(8, 2, 1, Order::DeepRightDown, true), (Sides{"0 4", "5 1", "2 6", "7 3"}));
    EXPECT_EQ(stack(8, 2, 1, Order::RightDeepDown, true), (Sides{"0 2", "3 1", "4 6", "7 5"}));
    EXPECT_EQ(stack(8, 2, 2, Order::RightDownDeep, true), (Sides{"0 2 / 4 6", "3 1 / 7 5"}));
    // Pages advance in pairs here. Pair 1 (page 2) lies below pair 0, pairs 2 and 3 go to the next
    // leaf (pages 4 and 6), and only then does the right column start with page 8.
    EXPECT_EQ(stack(16, 2, 2, Order::DownDeepRight, true),
              (Sides{"0 8 / 2 10", "9 1 / 11 3", "4 12 / 6 14", "13 5 / 15 7"}));
    EXPECT_EQ(stack(16, 2, 2, Order::DownRightDeep, true),
              (Sides{"0 4 / 2 6", "5 1 / 7 3", "8 12 / 10 14", "13 9 / 15 11"}));
    // Three sides become four; the last back is blank.
    EXPECT_EQ(stack(6, 2, 1, Order::DeepRightDown, true), (Sides{"0 4", "5 1", "2 -", "- 3"}));
}

TEST(GeneratorCutStack, UnknownOrderLeavesEveryCellBlank)
{
    // The value 6 matches none of the six orders. The number of sides still follows from 4 pages
    // on 2 cells, but each lookup yields -1, a blank.
    EXPECT_EQ(stack(4, 2, 1, static_cast<Order>(6)), (Sides{"- -", "- -"}));
    EXPECT_EQ(CutStack_GetPage(0, 0, 0, 2, 2, 1, 4, true, false, false, false, static_cast<Order>(6)), -1);
}

TEST(GeneratorCutStack, TextVariables)
{
    const ITextFormatterPtr formatter = makeTextFormatter("{layout} {columns}x{rows} {copies}", {});
    GeneratorCutStack(8, 2, 2, false, false, false, false, Order::DeepRightDown, "", false)
        .setupCustomTextVariables(formatter);
    EXPECT_EQ(formatter->text(), "Cut Stack 2x2 n/a");
}

} // namespace
