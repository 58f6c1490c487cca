/*
 * Covers a layout with a main grid and an extra block of cells turned by a quarter, placed below
 * the main grid or to its right. GetSheetContent lists the main cells first and the extra ones
 * after them, and the box methods use the same numbering. Boxes are measured from a top left
 * origin with y growing upwards, so cells lie at negative y. The tests go from page order and
 * rotation through sizes, trim and bleed boxes to gap strips, automatic fitting and a whole
 * generated sheet.
 */
#include "PDF/Imposition/GeneratorDutchCut.h"
#include "PDF/Imposition/PageProcessor_AddPage.h"
#include "PDF/Imposition/SheetBuilder.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::cellPages;
using folvane::test::describeSheet;
using folvane::test::rectText;
using Align = eDutchCutExtraBlockAlignment;
using Size = pdf::SizeTemplate<double>;
using Rect = pdf::RectTemplate<double>;
using Sides = std::vector<std::string>;

// Main cells then extra cells, as "main | extra".
std::string sidePages(const GeneratorDutchCut& layout, std::uint64_t sheet)
{
    const LayoutSheetDescriptor cells = layout.GetSheetContent(sheet);
    // The main cells fill the first columns × rows entries; this is where the extra block starts.
    const auto main = cells.begin() + layout.targetColumns() * layout.targetRows();
    // Without an extra block its column count may be 0; the lower bound of 1 keeps a usable row
    // length for the then empty part. Backs are listed in cell order, not mirrored, so a page
    // stands at the same place as the one on its front.
    return cellPages(LayoutSheetDescriptor(cells.begin(), main), layout.targetColumns()) + " | " +
           cellPages(LayoutSheetDescriptor(main, cells.end()), std::max(layout.extraColumns(), 1));
}

// Front and back of a duplex leaf count as separate sheets here, so they follow each other in the
// result.
Sides allSides(const GeneratorDutchCut& layout)
{
    Sides sides;
    for (std::uint64_t sheet = 0; sheet < layout.GetSheetCount(); ++sheet)
        sides.push_back(sidePages(layout, sheet));
    return sides;
}

// Takes cutStack before alignment, the reverse of the constructor, so that alignment, flips and
// rotation can be left out. Both flags must be kept apart when arguments are passed on.
GeneratorDutchCut layout(std::int32_t pages, std::int32_t columns, std::int32_t rows, std::int32_t extraColumns,
                         std::int32_t extraRows, std::int32_t copies, bool duplex, bool cutStack,
                         Align alignment = Align::Near, const std::string& flips = "",
                         const std::string& extraFlips = "", bool rotate90 = false)
{
    return GeneratorDutchCut(pages, columns, rows, extraColumns, extraRows, copies, duplex, alignment, cutStack, flips,
                             extraFlips, rotate90);
}

TEST(GeneratorDutchCut, PagesWithCopies)
{
    const GeneratorDutchCut single = layout(10, 3, 2, 2, 1, 2, false, false);
    // This is the number of cells on a side, 3 × 2 + 2 × 1, not the ten pages passed in.
    EXPECT_EQ(single.pagesCount(), 8);
    // Ten pages twice need 20 cells, so the third side has 4 filled and 4 blank ones. Blank extra
    // cells keep their rotation.
    EXPECT_EQ(allSides(single),
              (Sides{"0 0 1 / 1 2 2 | 3@90 3@90", "4 4 5 / 5 6 6 | 7@90 7@90", "8 8 9 / 9 - - | -@90 -@90"}));
    // Duplex counts page pairs: fronts even, the cell behind the next page.
    EXPECT_EQ(allSides(layout(10, 3, 2, 2, 1, 2, true, false)),
              (Sides{"0 0 2 / 2 4 4 | 6@90 6@90", "1 1 3 / 3 5 5 | 7@270 7@270", "8 8 - / - - - | -@90 -@90",
                     "9 9 - / - - - | -@270 -@270"}));
}

TEST(GeneratorDutchCut, CutStackRunsThroughThePile)
{
    EXPECT_EQ(allSides(layout(6, 2, 1, 0, 0, 1, false, true)), (Sides{"0 3 | ", "1 4 | ", "2 5 | "}));
    // Four page pairs on two cells make two leaves. The left stack takes pairs 0 and 1 (pages 0 to
    // 3), the right one pairs 2 and 3.
    EXPECT_EQ(allSides(layout(8, 2, 1, 0, 0, 1, true, true)), (Sides{"0 4 | ", "1 5 | ", "2 6 | ", "3 7 | "}));
    // Copies repeat whole sheets one after the other; they do not fill neighbouring cells as they
    // do without cut stack.
    EXPECT_EQ(allSides(layout(6, 2, 1, 0, 0, 2, false, true)),
              (Sides{"0 3 | ", "0 3 | ", "1 4 | ", "1 4 | ", "2 5 | ", "2 5 | "}));
}

TEST(GeneratorDutchCut, RotationsAndEdges)
{
    // Main flip rules by cell, extra cells turned a quarter, the other way on backs.
    const GeneratorDutchCut flipped = layout(16, 2, 1, 1, 2, 1, true, false, Align::Near, "0 1", "1 0");
    // The second main flag turns page 2 by 180. The first extra flag adds 180 to the quarter turn,
    // 90 + 180 = 270, and the second leaves page 6 at 90.
    EXPECT_EQ(sidePages(flipped, 0), "0 2@180 | 4@270 / 6@90");
    // On backs the quarter turn is 270, so the flipped extra cell comes to 270 + 180 = 450, which
    // is 90.
    EXPECT_EQ(sidePages(flipped, 1), "1 3@180 | 5@90 / 7@270");
    const GeneratorDutchCut turned = layout(8, 2, 1, 1, 2, 1, true, false, Align::Near, "", "", true);
    // With turned pages the extra cells stand at 270 on both sides, and the half turn of the back
    // goes to the main cells.
    EXPECT_EQ(sidePages(turned, 0), "0 2 | 4@270 / 6@270");
    EXPECT_EQ(sidePages(turned, 1), "1@180 3@180 | 5@270 / 7@270");

    std::vector<std::uint32_t> edges;
    for (const LayoutPageDescriptor& cell : layout(8, 2, 1, 1, 2, 1, false, false).GetSheetContent(0))
        edges.push_back(cell.edgeFlags);
    // The order is main left, main right, extra top, extra bottom. The four values differ, so
    // exchanged cells would be noticed.
    EXPECT_EQ(edges, (std::vector<std::uint32_t>{0xCF, 0xFC, 0x3F, 0xF3}));
}

TEST(GeneratorDutchCut, GridSize)
{
    const GapsList none;
    // Cells higher than wide: the extra block of turned cells stands below.
    EXPECT_EQ(layout(8, 3, 2, 2, 1, 1, false, false).computeGridSize({100, 150}, none, none), Size(300, 400));
    const GapsList gapsH("10");
    const GapsList gapsV("20");
    // Width is the larger of 3 × 100 + 2 × 10 = 320 and 2 × 150 + 10 = 310. Height is 2 × 150 + 20
    // for the main block, 20 between the blocks and 100 for the turned row, together 440.
    EXPECT_EQ(layout(8, 3, 2, 2, 1, 1, false, false).computeGridSize({100, 150}, gapsH, gapsV), Size(320, 440));
    // Wider than high: right of the main block.
    EXPECT_EQ(layout(8, 2, 3, 1, 2, 1, false, false).computeGridSize({150, 100}, gapsH, GapsList("10")),
              Size(420, 320));
    // No extra block: a plain grid.
    EXPECT_EQ(layout(8, 3, 2, 0, 4, 1, false, false).computeGridSize({100, 150}, gapsH, gapsV), Size(320, 320));
    // Turned pages make the cells wider than high.
    EXPECT_EQ(layout(8, 3, 2, 2, 1, 1, false, false, Align::Near, "", "", true).computeGridSize({100, 150}, none, none),
              Size(650, 200));
}

// One alignment with the boxes it should give. Entry i of each list belongs to extra cell i, which
// has the index main cell count + i in the layout.
struct AlignmentCase
{
    Align alignment;
    std::vector<std::string> trims;  // of the extra cells
    std::vector<std::string> bleeds; // of the extra cells
};

// Right placement: a main block of 2 × 3 cells 150 × 100 (320 high with gaps of 10) and
// an extra column of 2 cells 100 × 150 (310 high).
TEST(GeneratorDutchCut, ExtraBlockOnTheRight)
{
    const GapsList gaps("10");
    const Size page(150, 100);
    // Far larger than the grid, so a side that bleeds freely shows up as 1000 or -1000 in the
    // expected text.
    const Rect limit(-1000, -1000, 1000, 1000);
    // The extra column is 10 shorter than the main block. Near leaves that slack at the bottom,
    // Far moves both cells down by 10, and the other two put it between the cells, which widens
    // their gap to 20. With only two cells AlignLast and Even agree.
    const AlignmentCase cases[] = {
        {Align::Near, {"[320 -150 420 0]", "[320 -310 420 -160]"}, {"[315 -155 1000 1000]", "[315 -1000 1000 -155]"}},
        {Align::Far, {"[320 -160 420 -10]", "[320 -320 420 -170]"}, {"[315 -165 1000 1000]", "[315 -1000 1000 -165]"}},
        {Align::AlignLast,
         {"[320 -150 420 0]", "[320 -320 420 -170]"},
         {"[315 -160 1000 1000]", "[315 -1000 1000 -160]"}},
        {Align::Even, {"[320 -150 420 0]", "[320 -320 420 -170]"}, {"[315 -160 1000 1000]", "[315 -1000 1000 -160]"}},
    };
    for (const AlignmentCase& c : cases) {
        const GeneratorDutchCut dutch = layout(8, 2, 3, 1, 2, 1, false, false, c.alignment);
        // Cells 6 and 7 used below exist only if the side has six main and two extra cells.
        ASSERT_EQ(dutch.pagesCount(), 8);
        for (std::int32_t extra = 0; extra < 2; ++extra) {
            const Rect trim = dutch.computeTrimBox(6 + extra, {0, 0}, page, gaps, gaps);
            EXPECT_EQ(rectText(trim), c.trims[extra]) << static_cast<int>(c.alignment) << " cell " << extra;
            // The bleed starts from the trim box just computed. Its left edge 315 is half of the
            // gap from 310 to 320; the edge between the extra cells lies midway, for Near at -155
            // between -150 and -160.
            EXPECT_EQ(rectText(dutch.computeBleedBox(6 + extra, page, trim, limit, gaps, gaps)), c.bleeds[extra])
                << static_cast<int>(c.alignment) << " cell " << extra;
        }
        // The main block's last column bleeds into half the gap towards the extra block.
        const Rect mainTrim = dutch.computeTrimBox(3, {0, 0}, page, gaps, gaps);
        // Cell 3 is the second column of the second row: x starts at 150 + 10, y at -(100 + 10).
        EXPECT_EQ(rectText(mainTrim), "[160 -210 310 -110]");
        EXPECT_EQ(rectText(dutch.computeBleedBox(3, page, mainTrim, limit, gaps, gaps)), "[155 -215 315 -105]");
    }
}

// Below placement: a main block of 3 × 2 cells 100 × 150 (320 wide with gaps of 10) and an
// extra row of 2 cells 150 × 100 (310 wide), rows 20 apart.
TEST(GeneratorDutchCut, ExtraBlockBelow)
{
    const GapsList gapsH("10");
    const GapsList gapsV("20");
    const Size page(100, 150);
    const Rect limit(-1000, -1000, 1000, 1000);
    // The same cases turned sideways: the slack of 320 - 310 = 10 now lies to the right, to the
    // left or between the cells. The extra row starts at -340, which is the main height 320 plus
    // the gap of 20.
    const AlignmentCase cases[] = {
        {Align::Near,
         {"[0 -440 150 -340]", "[160 -440 310 -340]"},
         {"[-1000 -1000 155 -330]", "[155 -1000 1000 -330]"}},
        {Align::Far,
         {"[10 -440 160 -340]", "[170 -440 320 -340]"},
         {"[-1000 -1000 165 -330]", "[165 -1000 1000 -330]"}},
        {Align::AlignLast,
         {"[0 -440 150 -340]", "[170 -440 320 -340]"},
         {"[-1000 -1000 160 -330]", "[160 -1000 1000 -330]"}},
        {Align::Even,
         {"[0 -440 150 -340]", "[170 -440 320 -340]"},
         {"[-1000 -1000 160 -330]", "[160 -1000 1000 -330]"}},
    };
    for (const AlignmentCase& c : cases) {
        const GeneratorDutchCut dutch = layout(8, 3, 2, 2, 1, 1, false, false, c.alignment);
        for (std::int32_t extra = 0; extra < 2; ++extra) {
            const Rect trim = dutch.computeTrimBox(6 + extra, {0, 0}, page, gapsH, gapsV);
            EXPECT_EQ(rectText(trim), c.trims[extra]) << static_cast<int>(c.alignment) << " cell " << extra;
            // The upper edge -330 halves the gap of 20 between the blocks. For Far the edge
            // between the two cells is 165, midway between 160 and 170.
            EXPECT_EQ(rectText(dutch.computeBleedBox(6 + extra, page, trim, limit, gapsH, gapsV)), c.bleeds[extra])
                << static_cast<int>(c.alignment) << " cell " << extra;
        }
        // The main block's last row bleeds into half the gap towards the extra block.
        const Rect mainTrim = dutch.computeTrimBox(4, {0, 0}, page, gapsH, gapsV);
        // Cell 4 is the middle one of the second row: x starts at 100 + 10, y at -(150 + 20).
        EXPECT_EQ(rectText(mainTrim), "[110 -320 210 -170]");
        EXPECT_EQ(rectText(dutch.computeBleedBox(4, page, mainTrim, limit, gapsH, gapsV)), "[105 -330 215 -160]");
    }
}

TEST(GeneratorDutchCut, EvenSpreadsThreeOrMoreRowsOverTheMainBlock)
{
    // Main block 1 × 5 cells 150 × 100: 500 high; three extra rows of 150 leave 50 to spread twice.
    const GeneratorDutchCut dutch = layout(8, 1, 5, 1, 3, 1, false, false, Align::Even);
    const GapsList none;
    const Size page(150, 100);
    const Rect limit(-1000, -1000, 1000, 1000);
    std::vector<std::string> trims;
    std::vector<std::string> bleeds;
    // Cells 0 to 4 are the main block, so the extra rows are 5 to 7.
    for (std::int32_t k = 5; k < 8; ++k) {
        const Rect trim = dutch.computeTrimBox(k, {0, 0}, page, none, none);
        trims.push_back(rectText(trim));
        bleeds.push_back(rectText(dutch.computeBleedBox(k, page, trim, limit, none, none)));
    }
    // The spare 50 gives 25 between neighbouring rows, so they start at 0, -175 and -350 and the
    // last one ends flush at -500.
    EXPECT_EQ(trims, (std::vector<std::string>{"[150 -150 250 0]", "[150 -325 250 -175]", "[150 -500 250 -350]"}));
    // Inner edges lie halfway into the spread space, 12.5 from each row. The left edge stays at
    // 150, as no gap separates the blocks.
    EXPECT_EQ(bleeds, (std::vector<std::string>{"[150 -162.5 1000 1000]", "[150 -337.5 1000 -162.5]",
                                                "[150 -1000 1000 -337.5]"}));
}

TEST(GeneratorDutchCut, AlignLastKeepsASingleRowAtTheTop)
{
    const GeneratorDutchCut dutch = layout(8, 1, 3, 1, 1, 1, false, false, Align::AlignLast);
    const GapsList none;
    // The main block is 300 high and the turned cell 150. A single row counts as the first, not
    // the last, so it starts at 0 and leaves the lower half empty.
    EXPECT_EQ(rectText(dutch.computeTrimBox(3, {0, 0}, {150, 100}, none, none)), "[150 -150 250 0]");
}

TEST(GeneratorDutchCut, GapStripsBelow)
{
    const GeneratorDutchCut dutch = layout(8, 3, 2, 2, 1, 1, false, false, Align::Even);
    const GapsList gapsH("10");
    const GapsList gapsV("20");
    Sheet sheet;
    // The rectangle has the 320 × 440 that computeGridSize gives for this layout and these gaps;
    // the strips are placed from its upper edge.
    dutch.afterProcessingGrid(sheet, GeneratorGPP{0, {100, 150}, Rect(0, 0, 320, 440), Rect(), gapsH, gapsV});
    // The main block covers y 120 to 440, so its vertical strips end at 120. Its horizontal gap
    // lies 150 below the top, from 290 down to 270. The strip between the blocks, 120 to 100,
    // spans the full width.
    EXPECT_EQ(describeSheet(sheet),
              "gap | crop [100 120 110 440]\ngap | crop [210 120 220 440]\ngap - crop [0 270 320 290]\n"
              "gap - crop [0 100 320 120]\n"
              "gap | crop [150 0 160 100]\n");
}

TEST(GeneratorDutchCut, GapStripsOnTheRight)
{
    // Main 2 × 2 of 150 × 100, extra 2 × 2 of 100 × 150; copy 530 wide and 310 high.
    const GeneratorDutchCut dutch = layout(8, 2, 2, 2, 2, 1, false, false);
    const GapsList gaps("10");
    EXPECT_EQ(dutch.computeGridSize({150, 100}, gaps, gaps), Size(530, 310));
    Sheet sheet;
    dutch.afterProcessingGrid(sheet, GeneratorGPP{0, {150, 100}, Rect(0, 0, 530, 310), Rect(), gaps, gaps});
    // The main block is only 210 high, yet its vertical strip runs the full 310, through the empty
    // area beneath it. The horizontal strips stop at their own block: x 0 to 310 for the main
    // cells, 320 to 530 for the extra ones.
    EXPECT_EQ(describeSheet(sheet), "gap | crop [150 0 160 310]\ngap - crop [0 200 310 210]\n"
                                    "gap | crop [310 0 320 310]\n"
                                    "gap | crop [420 0 430 310]\n"
                                    "gap - crop [320 150 530 160]\n");
}

TEST(GeneratorDutchCut, WithoutExtraBlockOnlyTheMainStrips)
{
    const GeneratorDutchCut dutch = layout(8, 2, 1, 0, 0, 1, false, false);
    const GapsList gaps("10");
    Sheet sheet;
    dutch.afterProcessingGrid(sheet, GeneratorGPP{0, {100, 150}, Rect(0, 0, 210, 150), Rect(), gaps, gaps});
    // Adds the info line, which names both grids even when the extra one is 0x0. The single row
    // leaves no horizontal strip to draw.
    dutch.afterProcessingSheet(sheet, {}, {});
    EXPECT_EQ(describeSheet(sheet), "gap | crop [100 0 110 150]\ninfo 2x1+0x0 pages grid\n");
}

TEST(GeneratorDutchCut, FitToSize)
{
    const GapsList gapsH("10");
    const GapsList gapsV("20");
    GeneratorDutchCut below = layout(8, 1, 1, 0, 0, 1, false, false);
    // Three columns take 320 of 330. A fourth row would need 660 of 650, so three rows use 490;
    // after a gap of 20 the remaining 140 holds one turned row of 100, with two cells of 150 side
    // by side.
    below.fitToSize({330, 650}, {100, 150}, gapsH, gapsV);
    EXPECT_EQ((std::vector<int>{below.targetColumns(), below.targetRows(), below.extraColumns(), below.extraRows()}),
              (std::vector<int>{3, 3, 2, 1}));

    GeneratorDutchCut right = layout(8, 1, 1, 0, 0, 1, false, false);
    // Three columns take 470 of 600 and two rows 220 of 330. After a gap of 10 the remaining 120
    // fits one turned column 100 wide, with two cells in 150 + 20 + 150 = 320.
    right.fitToSize({600, 330}, {150, 100}, gapsH, gapsV);
    EXPECT_EQ((std::vector<int>{right.targetColumns(), right.targetRows(), right.extraColumns(), right.extraRows()}),
              (std::vector<int>{3, 2, 1, 2}));

    GeneratorDutchCut tiny = layout(8, 4, 4, 2, 2, 1, false, false);
    // A page only 2 wide is not packed into the area: the earlier 4x4+2x2 is replaced by one main
    // cell without extra block.
    tiny.fitToSize({600, 600}, {2, 100}, gapsH, gapsV);
    EXPECT_EQ((std::vector<int>{tiny.targetColumns(), tiny.targetRows(), tiny.extraColumns(), tiny.extraRows()}),
              (std::vector<int>{1, 1, 0, 0}));
}

TEST(GeneratorDutchCut, TurnedExtraCellOnASheet)
{
    // One main cell and one turned cell below it: the turned page keeps its proportions,
    // and its bleed towards the main cell is cut at the shared edge.
    SheetBuilder builder({400, 400}, Rect(10, 0, 0, 10), "", "", {100, 150}, false, {}, false, nullptr);
    // The bleed source is 5 larger than the page on each side. The processor has to be added
    // before GenerateSheet, which runs it for the cells.
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(2, Rect(0, 0, 100, 150), Rect(-5, -5, 105, 155)));
    const auto dutch = std::make_shared<GeneratorDutchCut>(layout(2, 1, 1, 1, 1, 1, false, false));
    Sheet sheet;
    builder.GenerateSheet(sheet, dutch, dutch->GetSheetContent(0), 0, dutch->GetSheetCount());
    // The cells meet at y 240, so both bleeds end there instead of reaching 5 further. The cut
    // upper edge of the turned cell is the left edge of its page, hence 0 instead of -5 in the
    // source. With no gaps the strip between the blocks has no height but is still recorded.
    EXPECT_EQ(describeSheet(sheet),
              "page 0 angle 0 trim [10 240 110 390] bleed [5 240 115 395] source [-5 0 105 155]\n"
              "page 1 angle 90 trim [10 140 160 240] bleed [5 135 165 240] source [0 -5 105 155]\n"
              "gap - crop [10 240 160 240]\n"
              "info 1x1+1x1 pages grid\n");
}

TEST(GeneratorDutchCut, TextVariables)
{
    const ITextFormatterPtr formatter =
        makeTextFormatter("{layout} {columns}x{rows}+{extracolumns}x{extrarows} {copies}", {});
    layout(8, 3, 2, 2, 1, 4, false, false).setupCustomTextVariables(formatter);
    EXPECT_EQ(formatter->text(), "Dutch Cut 3x2+2x1 4");
}

} // namespace
