/*
 * Checks where a SheetBuilder puts cells, grid copies and the strips between them, and which hooks
 * it runs. A generator supplies the cells of a sheet, page processors run on each cell, sheet
 * processors run once after the cells, and all of them add to the same Sheet. Cases that compare
 * the sheet's full text also fix the order of pages, strips and information lines. Coordinates
 * start at the bottom left, so a top margin is subtracted from the sheet's height.
 */
#include "PDF/Imposition/SheetBuilder.h"
#include "PDF/Imposition/GeneratorNUp.h"
#include "PDF/Imposition/PageProcessor_AddPage.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::describeSheet;
using folvane::test::rectText;
using Rect = pdf::RectTemplate<double>;
using Size = pdf::SizeTemplate<double>;

// Sheet 600 × 800, content from 50 points left and 40 points below the top edge,
// cells of 100 × 150 with 10 points between columns and 20 between rows.
SheetBuilder makeBuilder(bool duplex, const pdf::PointTemplate<double>& backOffset = {})
{
    // Margins stand as left, bottom, right, top, so the content starts at x 50 and its top is at
    // 800 - 40 = 760. The null grid means a single copy.
    return SheetBuilder(Size(600, 800), Rect(50, 0, 0, 40), "10", "20", Size(100, 150), duplex, backOffset, false,
                        nullptr);
}

// Adds a page processor on every call, so a builder passed in twice would place each page twice.
// The source has 9 points of bleed on each side.
Sheet build(SheetBuilder& builder, const std::shared_ptr<IGenerator>& generator, std::uint64_t sheetIndex,
            std::uint64_t pages)
{
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(pages, Rect(0, 0, 100, 150), Rect(-9, -9, 109, 159)));
    Sheet sheet;
    builder.GenerateSheet(sheet, generator, generator->GetSheetContent(sheetIndex), sheetIndex,
                          generator->GetSheetCount());
    return sheet;
}

TEST(SheetBuilder, FrontSide)
{
    SheetBuilder builder = makeBuilder(false);
    const auto nUp = std::make_shared<GeneratorNUp>(4, 2, 2, false, "", false);
    // The second column starts at 50 + 100 + 10 = 160 and the second row's top is at 610 - 20 =
    // 590. Between neighbours the bleed stops at half the gap: 5 of the 9 points fit between
    // columns, while half of the 20 between rows is 10 and leaves all 9.
    EXPECT_EQ(describeSheet(build(builder, nUp, 0, 4)),
              "page 0 angle 0 trim [50 610 150 760] bleed [41 601 155 769] source [-9 -9 105 159]\n"
              "page 1 angle 0 trim [160 610 260 760] bleed [155 601 269 769] source [-5 -9 109 159]\n"
              "page 2 angle 0 trim [50 440 150 590] bleed [41 431 155 599] source [-9 -9 105 159]\n"
              "page 3 angle 0 trim [160 440 260 590] bleed [155 431 269 599] source [-5 -9 109 159]\n"
              "gap | crop [150 440 160 760]\n"
              "gap - crop [50 590 260 610]\n"
              "info 2x2 pages grid\n");
}

TEST(SheetBuilder, BackSideIsMirroredAndShiftedByTheBackOffset)
{
    // The back offset moves the content 5 left before mirroring (5 right as seen on the
    // back) and 3 up; each page stands behind its front page.
    SheetBuilder builder = makeBuilder(true, {5, 3});
    const auto nUp = std::make_shared<GeneratorNUp>(8, 2, 2, true, "", false);
    // Behind page 0, page 1 would start at x 50; the offset makes that 45 to 145, and mirroring on
    // the width of 600 gives 455 to 555. Vertically 610 + 3 gives 613. Its inner side is now the
    // left one, so the bleed is cut to 5 there.
    EXPECT_EQ(describeSheet(build(builder, nUp, 1, 8)),
              "page 1 angle 0 trim [455 613 555 763] bleed [450 604 564 772] source [-5 -9 109 159]\n"
              "page 3 angle 0 trim [345 613 445 763] bleed [336 604 450 772] source [-9 -9 105 159]\n"
              "page 5 angle 0 trim [455 443 555 593] bleed [450 434 564 602] source [-5 -9 109 159]\n"
              "page 7 angle 0 trim [345 443 445 593] bleed [336 434 450 602] source [-9 -9 105 159]\n"
              "gap | crop [445 443 455 763]\n"
              "gap - crop [345 593 555 613]\n"
              "info 2x2 pages grid\n");
}

TEST(SheetBuilder, SingleCopyBleedsUpTo300PointsBeyondItsEdges)
{
    // With no neighbour the bleed limit lies 300 points out on each side, even past the sheet: 100
    // - 300 = -200, and 700 + 300 = 1000 on a sheet 800 high.
    SheetBuilder builder(Size(600, 800), Rect(100, 0, 0, 100), "", "", Size(100, 100), false, {}, false, nullptr);
    EXPECT_EQ(rectText(builder.computeGridBleeds(Rect(100, 600, 200, 700), 0, 0)), "[-200 300 500 1000]");

    // The source offers 500 points of bleed, more than the limit allows, so the placed bleed ends
    // exactly at the limit.
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(1, Rect(0, 0, 100, 100), Rect(-500, -500, 600, 600)));
    const auto single = std::make_shared<GeneratorNUp>(1, 1, 1, false, "", false);
    Sheet sheet;
    builder.GenerateSheet(sheet, single, single->GetSheetContent(0), 0, 1);
    EXPECT_EQ(describeSheet(sheet),
              "page 0 angle 0 trim [100 600 200 700] bleed [-200 300 500 1000] source [-300 -300 400 400]\n"
              "info 1x1 pages grid\n");
}

TEST(SheetBuilder, GridCopiesWithTheirStripsAndInformation)
{
    // Two columns and three rows of copies, 20 points apart across and 30 apart down.
    const GridStepAndRepeat grid{2, 3, 20, 30};
    SheetBuilder builder(Size(1000, 1000), Rect(10, 0, 0, 20), "", "", Size(100, 100), false, {}, false, &grid);
    // The copy in column 1, row 1 has neighbours on the left, above and below, where half the gap
    // is the limit: 130 - 10 = 120, 850 + 15 = 865 and 750 - 15 = 735. Its right side is open,
    // which gives 230 + 300 = 530.
    EXPECT_EQ(rectText(builder.computeGridBleeds(Rect(130, 750, 230, 850), 1, 1)), "[120 735 530 865]");
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(1, Rect(0, 0, 100, 100), Rect(-20, -20, 120, 120)));
    const auto single = std::make_shared<GeneratorNUp>(1, 1, 1, false, "", false);
    Sheet sheet;
    builder.GenerateSheet(sheet, single, single->GetSheetContent(0), 0, 1);
    // Copies run row by row from the top left, each 100 + 20 further right or 100 + 30 further
    // down. The strips span the whole block: those between rows from x 10 to 230, the one between
    // columns from y 620 to 980.
    EXPECT_EQ(describeSheet(sheet),
              "page 0 angle 0 trim [10 880 110 980] bleed [-10 865 120 1000] source [-20 -15 110 120]\n"
              "page 0 angle 0 trim [130 880 230 980] bleed [120 865 250 1000] source [-10 -15 120 120]\n"
              "page 0 angle 0 trim [10 750 110 850] bleed [-10 735 120 865] source [-20 -15 110 115]\n"
              "page 0 angle 0 trim [130 750 230 850] bleed [120 735 250 865] source [-10 -15 120 115]\n"
              "page 0 angle 0 trim [10 620 110 720] bleed [-10 600 120 735] source [-20 -20 110 115]\n"
              "page 0 angle 0 trim [130 620 230 720] bleed [120 600 250 735] source [-10 -20 120 115]\n"
              "gap - crop [10 850 230 880]\n"
              "gap - crop [10 720 230 750]\n"
              "gap | crop [110 620 130 980]\n"
              "info 1x1 pages grid\n"
              "info 2x3 grid copies\n");
}

TEST(SheetBuilder, GridCopyStripsStayBetweenTheCopiesOnBacks)
{
    // Content off the sheet's centre line: the copies of the back stand right of centre,
    // and the strip between them must follow.
    const GridStepAndRepeat grid{2, 1, 20, 0};
    // On a front the copies would lie at x 30 to 130 and 150 to 250, with the strip at 130 to 150.
    // Mirrored on the width of 500 they lie at 370 to 470 and 250 to 350, so the strip belongs at
    // 350 to 370.
    SheetBuilder builder(Size(500, 300), Rect(30, 0, 0, 50), "", "", Size(100, 100), true, {}, false, &grid);
    builder.AddProcessor(std::make_unique<PageProcessor_AddPage>(2, Rect(0, 0, 100, 100), Rect(0, 0, 100, 100)));
    const auto single = std::make_shared<GeneratorNUp>(2, 1, 1, true, "", false);
    Sheet sheet;
    builder.GenerateSheet(sheet, single, single->GetSheetContent(1), 1, 2);
    EXPECT_EQ(describeSheet(sheet),
              "page 1 angle 0 trim [370 150 470 250] bleed [370 150 470 250] source [0 0 100 100]\n"
              "page 1 angle 0 trim [250 150 350 250] bleed [250 150 350 250] source [0 0 100 100]\n"
              "gap | crop [350 150 370 250]\n"
              "info 1x1 pages grid\n"
              "info 2x1 grid copies\n");
}

// A layout without cells, which counts the hooks it gets.
class EmptyLayout : public GeneratorNUp
{
public:
    EmptyLayout()
        : GeneratorNUp(0, 1, 1, false, "", false)
    {
    }
    // With zero cells there is nothing for page processors to run on, yet the grid hook below
    // still has to be called.
    std::int32_t pagesCount() const override { return 0; }
    void beforeProcessingGrid(Sheet& sheet, const GeneratorGPP&) const override { sheet.infos.push_back("grid"); }
};

class CountingSheetProcessor : public ISheetProcessor
{
public:
    // Writes the status and the copy's width into the infos, so one list shows that it ran, with
    // which values and at which point.
    void Process(Sheet& sheet, const sImpositionStatus& status, const SheetImpositionParameters& params) const override
    {
        sheet.infos.push_back("sheet " + std::to_string(status.sheetIndex) + " of " +
                              std::to_string(status.sheetsCount) + " copy " +
                              std::to_string(static_cast<int>(params.gridSize.width)));
    }
};

class CountingPageProcessor : public IPageProcessor
{
public:
    void Process(Sheet& sheet, const LayoutPageDescriptor&, const Rect&, const Rect&) const override
    {
        // Would show up in the infos if a page processor ran for a layout without cells; the
        // expected lists have no such entry.
        sheet.infos.push_back("cell");
    }
};

TEST(SheetBuilder, LayoutWithoutCellsStillRunsTheCopyHooksAndSheetProcessors)
{
    const GridStepAndRepeat grid{2, 1, 5, 0};
    SheetBuilder builder(Size(600, 800), Rect(), "", "", Size(100, 150), false, {}, false, &grid);
    builder.AddProcessor(std::make_unique<CountingPageProcessor>());
    builder.AddProcessor(std::make_unique<CountingSheetProcessor>());
    const auto empty = std::make_shared<EmptyLayout>();
    Sheet sheet;
    // Index 4 and count 9 differ from each other and from the grid's numbers, so swapped values
    // would show in the processor's text.
    builder.GenerateSheet(sheet, empty, {}, 4, 9);
    // No placed page: no strips between the copies either.
    EXPECT_TRUE(sheet.gaps.empty());
    // The grid hook runs once for each of the two copies, the sheet processor once after them, and
    // the builder's own two lines come last. A copy is one cell wide, hence 100.
    EXPECT_EQ(sheet.infos,
              (std::vector<std::string>{"grid", "grid", "sheet 4 of 9 copy 100", "1x1 pages grid", "2x1 grid copies"}));

    // Once the processors are gone, the sheet processor's line is missing, but the layout's hook
    // and the builder's own lines remain, as they do not depend on added processors.
    builder.RemoveProcessors();
    Sheet plain;
    builder.GenerateSheet(plain, empty, {}, 0, 1);
    EXPECT_EQ(plain.infos, (std::vector<std::string>{"grid", "grid", "1x1 pages grid", "2x1 grid copies"}));
}

TEST(SheetBuilder, ProcessorsRunInTheOrderAdded)
{
    class Named : public IPageProcessor
    {
    public:
        explicit Named(std::string name)
            : m_name(std::move(name))
        {
        }
        void Process(Sheet& sheet, const LayoutPageDescriptor&, const Rect&, const Rect&) const override
        {
            sheet.infos.push_back(m_name);
        }

    private:
        std::string m_name;
    };
    SheetBuilder builder = makeBuilder(false);
    builder.AddProcessor(std::make_unique<Named>("first"));
    builder.AddProcessor(std::make_unique<Named>("second"));
    Sheet sheet;
    // Runs the page processors on one cell directly, with no generator involved; each appends its
    // name, so the list is the order in which they ran.
    builder.ProcessSinglePage(sheet, LayoutPageDescriptor(0), Rect(), Rect());
    EXPECT_EQ(sheet.infos, (std::vector<std::string>{"first", "second"}));
    // The gap texts arrive as numbers, the first between columns and the second between rows.
    EXPECT_EQ(builder.GetGapsH().GetGap(0), 10);
    EXPECT_EQ(builder.GetGapsV().GetGap(0), 20);
    // A null grid reads back as one column of copies, not as zero.
    EXPECT_EQ(builder.gridStepAndRepeat().columns, 1);
}

} // namespace
