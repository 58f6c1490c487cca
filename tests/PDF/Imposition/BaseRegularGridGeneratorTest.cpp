/*
 * Checks the grid arithmetic behind N-up sheets: which page lands in which cell, how front and
 * back cells pair up, and where trim boxes, bleed boxes and gap strips lie. The generators take
 * page count, columns, rows, double-sided flag, flip rule and quarter turn, in that order. Cells
 * count from 0, row by row from the top left. Since y grows upwards from the top edge of the grid,
 * cells below it have negative y.
 */
#include "PDF/Imposition/GeneratorNUp.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::cellPages;
using folvane::test::describeSheet;
using folvane::test::rectText;
using Size = pdf::SizeTemplate<double>;
using Rect = pdf::RectTemplate<double>;

TEST(BaseRegularGridGenerator, EdgeFlags)
{
    // Two bits belong to each outer edge: 0x03 left, 0x0C top, 0x30 right, 0xC0 bottom. The top
    // left cell gets 0x03 | 0x0C = 0x0F, the lower middle one just 0xC0, and a lone cell touches
    // all four edges, 0xFF.
    const LayoutSheetDescriptor cells = GeneratorNUp(6, 3, 2, false, "", false).GetSheetContent(0);
    std::vector<std::uint32_t> flags;
    for (const LayoutPageDescriptor& cell : cells)
        flags.push_back(cell.edgeFlags);
    EXPECT_EQ(flags, (std::vector<std::uint32_t>{0x0F, 0x0C, 0x3C, 0xC3, 0xC0, 0xF0}));
    EXPECT_EQ(GeneratorNUp(1, 1, 1, false, "", false).GetSheetContent(0).at(0).edgeFlags, 0xFFu);
}

TEST(BaseRegularGridGenerator, FitToSize)
{
    struct Case
    {
        Size page;
        Size area;
        const char* gaps;
        bool rotate90;
        std::int32_t columns;
        std::int32_t rows;
    };
    const Case cases[] = {
        {{100, 100}, {250, 90}, "10", false, 2, 1},     // 210 fits, 320 does not; rows at least 1
        {{2, 100}, {1000, 1000}, "10", false, 1, 1},    // too narrow to fit
        {{100, 2.4}, {1000, 1000}, "", false, 1, 1},    // too low to fit
        {{100, 100}, {320, 320}, "10 50", false, 2, 2}, // third cell needs 360
        {{100, 100}, {360, 360}, "10 50", false, 3, 3},
        {{100, 200}, {450, 450}, "", true, 2, 4},  // turned cells are 200 wide and 100 high
        {{100, 100}, {100, 100}, "", false, 1, 1}, // exactly at the area
    };
    for (const Case& c : cases) {
        GeneratorNUp nUp(4, 7, 7, false, "", c.rotate90);
        ASSERT_TRUE(nUp.canFitToSize());
        // The 7x7 start grid is replaced. n cells need n page lengths plus the n - 1 gaps between
        // them. A page too small in one direction resets both counts to 1: the 2 wide page gets
        // one row, although 9 rows of 100 with gaps of 10 would fit into 1000.
        nUp.fitToSize(c.area, c.page, GapsList(c.gaps), GapsList(c.gaps));
        EXPECT_EQ(nUp.targetColumns(), c.columns) << c.area.width << " " << c.gaps;
        EXPECT_EQ(nUp.targetRows(), c.rows) << c.area.height << " " << c.gaps;
    }
}

TEST(BaseRegularGridGenerator, BackCellsMirrorTheColumns)
{
    // Turning the sheet over swaps columns but keeps rows, so a back index is row * 3 + (2 -
    // column): 3 becomes 5, and the middle cell 4 stays.
    const GeneratorNUp nUp(12, 3, 2, true, "", false);
    EXPECT_EQ(nUp.page(0, true), 2);
    EXPECT_EQ(nUp.page(3, true), 5);
    EXPECT_EQ(nUp.page(4, true), 4);
    EXPECT_EQ(nUp.page(4, false), 4);
    EXPECT_EQ(nUp.page(0, false), 0);
}

TEST(BaseRegularGridGenerator, DoubleSidedPlaces)
{
    using Cell = SheetRowCol;
    // Cells are sheet side, row, column. The result is the place the wanted page would have if
    // pages filled the sides one after another. Back cell {1, 0, 0} lies behind front cell 1,
    // which holds page 2, so it needs page 3, and that is place {0, 1, 1}.
    EXPECT_EQ(BaseRegularGridGenerator::computeDoublesidePage(Cell{0, 0, 1}, 2, 2), (Cell{0, 1, 0}));
    EXPECT_EQ(BaseRegularGridGenerator::computeDoublesidePage(Cell{1, 0, 0}, 2, 2), (Cell{0, 1, 1}));
    EXPECT_EQ(BaseRegularGridGenerator::computeDoublesidePage(Cell{0, 1, 0}, 2, 2), (Cell{1, 0, 0}));
    EXPECT_EQ(BaseRegularGridGenerator::computeDoublesidePage(Cell{3, 1, 0}, 2, 2), (Cell{3, 1, 1}));
    EXPECT_EQ(BaseRegularGridGenerator::computeDoublesidePage(Cell{2, 0, 0}, 2, 2), (Cell{2, 0, 0}));
}

TEST(BaseRegularGridGenerator, FlipRulesNameFrontCells)
{
    // Front column 1 turns, and so does the cell behind it: back column 0 as seen on the back.
    const GeneratorNUp nUp(4, 2, 1, true, "0 1", false);
    EXPECT_EQ(cellPages(nUp.GetSheetContent(0), 2), "0 2@180");
    EXPECT_EQ(cellPages(nUp.GetSheetContent(1), 2), "3@180 1");
}

TEST(BaseRegularGridGenerator, TurnedPagesTurnHalfwayMoreOnBacks)
{
    // A quarter-turned page has its head at the left or right edge, and turning the sheet over
    // swaps these edges. The back therefore needs 180 degrees more to keep both heads together.
    const GeneratorNUp turned(4, 2, 1, true, "", true);
    EXPECT_EQ(cellPages(turned.GetSheetContent(0), 2), "0 2");
    EXPECT_EQ(cellPages(turned.GetSheetContent(1), 2), "3@180 1@180");
    // A flip rule cancels the extra turn on the back.
    const GeneratorNUp flipped(4, 2, 1, true, "1 0", true);
    EXPECT_EQ(cellPages(flipped.GetSheetContent(0), 2), "0@180 2");
    EXPECT_EQ(cellPages(flipped.GetSheetContent(1), 2), "3@180 1");
}

TEST(BaseRegularGridGenerator, GridSizeAndCellsWithCyclicGaps)
{
    const GeneratorNUp nUp(9, 3, 3, false, "", false);
    const GapsList gapsH("10 4");
    const GapsList gapsV("20");
    const Size page(100, 150);
    // Width is 3 * 100 + 10 + 4 = 314. The single vertical gap is used twice: 3 * 150 + 20 + 20 =
    // 490.
    EXPECT_EQ(nUp.computeGridSize(page, gapsH, gapsV), Size(314, 490));
    EXPECT_EQ(rectText(nUp.computeTrimBox(0, {0, 0}, page, gapsH, gapsV)), "[0 -150 100 0]");
    EXPECT_EQ(rectText(nUp.computeTrimBox(5, {0, 0}, page, gapsH, gapsV)), "[214 -320 314 -170]");
    // Cell 7 is row 2, column 1. Its left edge is 100 + 10 plus the offset 1, its top edge -(2 *
    // 150 + 2 * 20) plus the offset 2, hence 111 and -338.
    EXPECT_EQ(rectText(nUp.computeTrimBox(7, {1, 2}, page, gapsH, gapsV)), "[111 -488 211 -338]");

    const GeneratorNUp turned(4, 2, 2, false, "", true);
    // The turned page counts as 150 wide and 100 high: 2 * 150 + 10 = 310 and 2 * 100 + 20 = 220.
    EXPECT_EQ(turned.computeGridSize(page, gapsH, gapsV), Size(310, 220));
}

TEST(BaseRegularGridGenerator, BleedReachesHalfTheGapsAndTheLimitOutside)
{
    const GeneratorNUp nUp(9, 3, 3, false, "", false);
    const GapsList gapsH("10 4");
    const GapsList gapsV("20");
    const Size page(100, 150);
    const Rect limit(-300, -790, 614, 300);
    // The centre cell bleeds half of each neighbouring gap.
    const Rect centre = nUp.computeTrimBox(4, {0, 0}, page, gapsH, gapsV);
    EXPECT_EQ(rectText(nUp.computeBleedBox(4, page, centre, limit, gapsH, gapsV)), "[105 -330 212 -160]");
    // The top left cell bleeds up to the limit on its outer edges.
    const Rect corner = nUp.computeTrimBox(0, {0, 0}, page, gapsH, gapsV);
    EXPECT_EQ(rectText(nUp.computeBleedBox(0, page, corner, limit, gapsH, gapsV)), "[-300 -160 105 300]");
    // Far from the limit the bleed is not cut.
    EXPECT_EQ(rectText(nUp.computeBleedBox(4, page, centre, Rect(1e4, 1e4, 2e4, 2e4), gapsH, gapsV)),
              "[105 -330 212 -160]");
}

TEST(BaseRegularGridGenerator, GapStripsBetweenCells)
{
    const GeneratorNUp nUp(6, 3, 2, false, "", false);
    const GapsList gapsH("10 4");
    const GapsList gapsV("20");
    Sheet sheet;
    // Strips start from the grid rectangle's left and bottom edges, here 50 and 100. The first
    // column ends at 50 + 100 = 150, the lower row at 100 + 150 = 250. Vertical strips come first,
    // and each strip spans the whole grid.
    nUp.afterProcessingGrid(sheet, GeneratorGPP{0, {100, 150}, Rect(50, 100, 364, 420), Rect(), gapsH, gapsV});
    EXPECT_EQ(describeSheet(sheet),
              "gap | crop [150 100 160 420]\ngap | crop [260 100 264 420]\ngap - crop [50 250 364 270]\n");
}

TEST(BaseRegularGridGenerator, InformationText)
{
    Sheet sheet;
    GeneratorNUp(6, 3, 2, false, "", false).afterProcessingSheet(sheet, {}, {});
    EXPECT_EQ(sheet.infos, (std::vector<std::string>{"3x2 pages grid"}));
}

} // namespace
