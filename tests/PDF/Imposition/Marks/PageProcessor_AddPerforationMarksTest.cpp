/*
 * Checks the short marks that show where a perforation line crosses the two opposite edges of a
 * cell. The processor turns a list of intervals into positions measured from one page side, takes
 * the cell's rotation into account, and appends an underlay and a dashed or dotted line at each
 * end. The tests fix the positions, the dash pattern, the effect of rotation, and the mask and
 * edge conditions for each end.
 */
#include "PDF/Imposition/Marks/PageProcessor_AddPerforationMarks.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;
using Segments = std::vector<std::string>;

const Rect kTrim(100, 200, 300, 500);

Sheet perforate(const PageProcessor_AddPerforationMarks& processor, const LayoutPageDescriptor& descriptor)
{
    Sheet sheet;
    processor.Process(sheet, descriptor, kTrim, Rect(0, 0, 600, 800));
    return sheet;
}

// Fixes side, distance 3, length 10 and width 1, so that the tests only name the settings they
// vary.
PageProcessor_AddPerforationMarks leftEdge(std::vector<double> intervals, bool outsideOnly = false,
                                           bool quarterTurn = false, bool dashed = true)
{
    return PageProcessor_AddPerforationMarks(pdf::ePageSide::Left, std::move(intervals), 3, 10, 1, outsideOnly, dashed,
                                             quarterTurn, pdf::eColor::CmykMagenta);
}

TEST(PageProcessor_AddPerforationMarks, MarksAboveAndBelowEachLineMeasuredFromTheLeftEdge)
{
    const Sheet sheet = perforate(leftEdge({20, 30}), cell(0));
    // Intervals add up: 20 gives x 100 + 20 = 120, and the next 30 counts from there and gives
    // 150. For each position the upper mark comes before the lower one.
    EXPECT_EQ(markSegments(sheet),
              (Segments{"[120 503 120 513]", "[120 197 120 187]", "[150 503 150 513]", "[150 197 150 187]"}));
    ASSERT_EQ(sheet.lines.size(), 8u);
    const pdf::LineParameters& underlay = sheet.lines[0];
    EXPECT_EQ(underlay.color, "$Separation::AllEmpty");
    EXPECT_DOUBLE_EQ(underlay.width, 1.5);
    EXPECT_TRUE(underlay.dashes.empty());
    const pdf::LineParameters& mark = sheet.lines[1];
    EXPECT_EQ(mark.color, "$Cmyk::Magenta");
    // A 10 point dashed line of width 1: two dashes and a gap of 10/3 each.
    EXPECT_EQ(mark.dashes, (std::vector<float>{static_cast<float>(10.0 / 3), static_cast<float>(10.0 / 3)}));
    EXPECT_FALSE(mark.keepUnfiltered || mark.shrinkTest || underlay.keepUnfiltered || underlay.shrinkTest);
}

TEST(PageProcessor_AddPerforationMarks, DottedMarksUseTheLineWidth)
{
    const Sheet sheet = perforate(leftEdge({20}, false, false, false), cell(0));
    ASSERT_EQ(sheet.lines.size(), 4u);
    // Dash and gap both equal the width of 1; the length of the mark plays no part here.
    EXPECT_EQ(sheet.lines[1].dashes, (std::vector<float>{1, 1}));
}

TEST(PageProcessor_AddPerforationMarks, TurnedCellsMeasureFromTheSideTheyShow)
{
    struct Case
    {
        std::int32_t rotation;
        bool quarterTurn;
        Segments expected;
    };
    // The same 20 points from each other side of the trim box: 500 - 20 = 480, 300 - 20 = 280 and
    // 200 + 20 = 220.
    const Segments fromTop = {"[97 480 87 480]", "[303 480 313 480]"};
    const Segments fromRight = {"[280 503 280 513]", "[280 197 280 187]"};
    const Segments fromBottom = {"[97 220 87 220]", "[303 220 313 220]"};
    // The quarter turn adds 90 degrees to the rotation: 0 with it matches 90 without, and 270 with
    // it comes full circle to the left edge. A rotation of -90 counts as 270.
    const std::vector<Case> cases = {
        {90, false, fromTop},     {180, false, fromRight}, {270, false, fromBottom},
        {-90, false, fromBottom}, {0, true, fromTop},      {270, true, {"[120 503 120 513]", "[120 197 120 187]"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markSegments(perforate(leftEdge({20}, false, c.quarterTurn), cell(0, 0xFF, 0, c.rotation))),
                  c.expected)
            << "rotation " << c.rotation << " quarter turn " << c.quarterTurn;
}

TEST(PageProcessor_AddPerforationMarks, EachEndNeedsBothItsMaskBits)
{
    // Left side: the upper marks need bits 4 and 8, the lower ones 64 and 128.
    EXPECT_EQ(markSegments(perforate(leftEdge({20}), cell(0, 0xFF & ~8u))), Segments{"[120 197 120 187]"});
    // With outsideOnly, only the top edge flag is set, so the lower mark goes although its mask
    // bits are present.
    EXPECT_EQ(markSegments(perforate(leftEdge({20}, true), cell(0, 0xFF, cellEdges::Top))),
              Segments{"[120 503 120 513]"});
    EXPECT_TRUE(perforate(leftEdge({20}, true), cell(0, 0xFF, 0)).lines.empty());
    // One missing bit per end is enough to drop both marks.
    EXPECT_TRUE(perforate(leftEdge({20}), cell(0, 0xFF & ~8u & ~64u)).lines.empty());
}

TEST(PageProcessor_AddPerforationMarks, ZeroIntervalRepeatsThePosition)
{
    // An interval of 0 adds nothing to the position, and the repeated marks are kept, not merged.
    EXPECT_EQ(markSegments(perforate(leftEdge({20, 0}), cell(0))),
              (Segments{"[120 503 120 513]", "[120 197 120 187]", "[120 503 120 513]", "[120 197 120 187]"}));
}

TEST(PageProcessor_AddPerforationMarks, BlankCellsAndEmptyIntervalsGetNothing)
{
    // Unlike crop marks, these have no setting for blank cells: page -1 gets nothing.
    EXPECT_TRUE(perforate(leftEdge({20}), cell(-1)).lines.empty());
    EXPECT_TRUE(perforate(leftEdge({}), cell(0)).lines.empty());
}

} // namespace
