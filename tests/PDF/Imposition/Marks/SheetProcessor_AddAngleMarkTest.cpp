/*
 * Draws a corner mark of two strokes on a blank 600 x 800 sheet and compares the recorded lines as
 * text. angleMark builds a new sheet for each call and runs the processor once, so an empty result
 * means that nothing was drawn. The expected strings also fix the order of the strokes, upright
 * first and level second.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddAngleMark.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;

std::string angleMark(eCornerPosition position, std::uint64_t sheetIndex = 0, bool skipOddSheets = false)
{
    Sheet sheet;
    sheet.size = {600, 800};
    SheetProcessor_AddAngleMark(position, 10, 10, 20, 2, skipOddSheets).Process(sheet, {sheetIndex, 2}, {});
    return describeMarks(sheet);
}

TEST(SheetProcessor_AddAngleMark, OuterEdgesOfBothStrokesMeetAtTheCorner)
{
    struct Case
    {
        eCornerPosition position;
        std::string expected;
    };
    // The corner lies 10 in from both sheet edges, and each stroke of width 2 is moved inwards by
    // half its width. For LeftTop the corner is (10, 790), so the centre lines run at x 11 and y
    // 789.
    const std::vector<Case> cases = {
        {eCornerPosition::LeftTop, "line [11 790 11 770] $Separation::All w 2 keep shrink\n"
                                   "line [10 789 30 789] $Separation::All w 2 keep shrink\n"},
        {eCornerPosition::RightTop, "line [589 790 589 770] $Separation::All w 2 keep shrink\n"
                                    "line [590 789 570 789] $Separation::All w 2 keep shrink\n"},
        {eCornerPosition::LeftBottom, "line [11 10 11 30] $Separation::All w 2 keep shrink\n"
                                      "line [10 11 30 11] $Separation::All w 2 keep shrink\n"},
        {eCornerPosition::RightBottom, "line [589 10 589 30] $Separation::All w 2 keep shrink\n"
                                       "line [590 11 570 11] $Separation::All w 2 keep shrink\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(angleMark(c.position), c.expected) << static_cast<int>(c.position);
}

TEST(SheetProcessor_AddAngleMark, SkippingOddSheets)
{
    // Sheet indices start at 0, so index 1 is odd and is skipped only when the flag is set.
    EXPECT_EQ(angleMark(eCornerPosition::LeftTop, 1, true), "");
    EXPECT_NE(angleMark(eCornerPosition::LeftTop, 2, true), "");
    EXPECT_NE(angleMark(eCornerPosition::LeftTop, 1, false), "");
}

} // namespace
