/*
 * Runs the crop-mark processor directly on single cells, without a builder, and checks the lines
 * it appends. Each mark is a pair, first a wider underlay and then the visible line, so most tests
 * compare only the visible segments through markSegments. The cases vary one setting group at a
 * time: mask and outer edges, inverted direction, offset, and blank cells. The last test calls the
 * nested Helper that writes such a pair.
 */
#include "PDF/Imposition/Marks/PageProcessor_AddCropmarks.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;
using Segments = std::vector<std::string>;

// The corners lie at x 100 and 300 and y 200 and 500, with y growing upwards; the expected
// coordinates below are worked out from these numbers.
const Rect kTrim(100, 200, 300, 500);

// Starts from a new sheet on each call, so line counts and indices belong to this one processor
// run.
Sheet cropMarks(const PageProcessor_AddCropmarks& processor, const LayoutPageDescriptor& descriptor)
{
    Sheet sheet;
    processor.Process(sheet, descriptor, kTrim, Rect(0, 0, 600, 800));
    return sheet;
}

TEST(PageProcessor_AddCropmarks, EightMarksAwayFromTheCornersInDrawingOrder)
{
    const PageProcessor_AddCropmarks processor(3, 10, 0.5, false, false, false, 0, pdf::eColor::SeparationAll);
    const Sheet sheet = cropMarks(processor, cell(0));

    // A mark starts 3 points from the corner and is 10 long: to the left of x 100 it runs from 97
    // to 87. The comparison also fixes the order of the marks.
    EXPECT_EQ(markSegments(sheet), (Segments{
                                       "[97 500 87 500]",   // 2: upper left, leftwards
                                       "[100 503 100 513]", // 4: upper left, upwards
                                       "[303 500 313 500]", // 16: upper right, rightwards
                                       "[300 503 300 513]", // 8: upper right, upwards
                                       "[97 200 87 200]",   // 1: lower left, leftwards
                                       "[100 197 100 187]", // 128: lower left, downwards
                                       "[303 200 313 200]", // 32: lower right, rightwards
                                       "[300 197 300 187]", // 64: lower right, downwards
                                   }));
    // Eight marks of two lines each. This has to be an ASSERT, because the loop below reads the
    // lines at i and i + 1.
    ASSERT_EQ(sheet.lines.size(), 16u);
    for (std::size_t i = 0; i < sheet.lines.size(); i += 2) {
        const pdf::LineParameters& underlay = sheet.lines[i];
        const pdf::LineParameters& mark = sheet.lines[i + 1];
        EXPECT_EQ(segment(underlay), segment(mark));
        EXPECT_EQ(underlay.color, "$Separation::AllEmpty");
        // The underlay is one and a half times as wide as the mark (0.5 * 1.5), so it shows 0.125
        // on either side of it.
        EXPECT_DOUBLE_EQ(underlay.width, 0.75);
        EXPECT_EQ(mark.color, "$Separation::All");
        EXPECT_DOUBLE_EQ(mark.width, 0.5);
        EXPECT_TRUE(underlay.dashes.empty());
        EXPECT_TRUE(mark.dashes.empty());
        for (const pdf::LineParameters* line : {&underlay, &mark}) {
            EXPECT_FALSE(line->keepUnfiltered);
            EXPECT_FALSE(line->shrinkTest);
        }
    }
}

TEST(PageProcessor_AddCropmarks, MaskAndOuterEdgesChooseThePositions)
{
    struct Case
    {
        std::uint32_t cropMarks;
        std::uint32_t edgeFlags;
        bool outsideOnly;
        Segments expected;
    };
    // Without outsideOnly just the mask counts: the first case has no edge flags and still gets
    // marks, the second has all of them and gets none. With outsideOnly a mark needs both its mask
    // bit and its edge flag.
    const std::vector<Case> cases = {
        {cellEdges::Top, 0, false, {"[100 503 100 513]", "[300 503 300 513]"}},
        {0, cellEdges::All, false, {}},
        {cellEdges::All, 0, true, {}}, // an inner cell
        {cellEdges::All, cellEdges::Left, true, {"[97 500 87 500]", "[97 200 87 200]"}},
        // Booklet spine: the mask drops the marks the edge flags would allow.
        {cellEdges::All & ~cellEdges::Right,
         cellEdges::Right | cellEdges::Top,
         true,
         {"[100 503 100 513]", "[300 503 300 513]"}},
    };
    for (const Case& c : cases) {
        const PageProcessor_AddCropmarks processor(3, 10, 0.5, false, false, c.outsideOnly, 0, pdf::eColor::CmykBlack);
        EXPECT_EQ(markSegments(cropMarks(processor, cell(0, c.cropMarks, c.edgeFlags))), c.expected)
            << "mask " << c.cropMarks << " edges " << c.edgeFlags;
    }
}

TEST(PageProcessor_AddCropmarks, InvertedMarksRunIntoThePageFromTheCorner)
{
    const PageProcessor_AddCropmarks processor(0, 10, 0.5, true, false, false, 0, pdf::eColor::CmykBlack);
    const Sheet sheet = cropMarks(processor, cell(0));

    // From the corner at 300, 500 the marks run to x 290 and y 490. The order of the corners is
    // the same as for outward marks.
    EXPECT_EQ(markSegments(sheet),
              (Segments{"[100 500 110 500]", "[100 500 100 490]", "[300 500 290 500]", "[300 500 300 490]",
                        "[100 200 110 200]", "[100 200 100 210]", "[300 200 290 200]", "[300 200 300 210]"}));
    for (const pdf::LineParameters& line : sheet.lines) {
        // Inverted marks carry shrinkTest on both lines of a pair, unlike the outward marks tested
        // above.
        EXPECT_TRUE(line.shrinkTest);
        EXPECT_FALSE(line.keepUnfiltered);
    }
}

TEST(PageProcessor_AddCropmarks, OffsetMovesTheCornersAndANegativeOneKeepsTheMarks)
{
    const PageProcessor_AddCropmarks grown(3, 10, 0.5, false, false, false, 4, pdf::eColor::CmykBlack);
    const Sheet outside = cropMarks(grown, cell(0, cropMark::UpperLeftLeft));
    // The offset of 4 moves the corner from 100, 500 to 96, 504; the distance of 3 then gives the
    // start at x 93.
    EXPECT_EQ(markSegments(outside), Segments{"[93 504 83 504]"});
    EXPECT_FALSE(outside.lines[0].keepUnfiltered);

    const PageProcessor_AddCropmarks shrunk(3, 10, 0.5, false, false, false, -2, pdf::eColor::CmykBlack);
    const Sheet inside = cropMarks(shrunk, cell(0, cropMark::UpperLeftLeft | cropMark::LowerRightDown));
    // With -2 the upper left corner moves in to 102, 498, so the mark starts at x 99. The lower
    // right one moves to 298, 202 and its mark starts at y 199.
    EXPECT_EQ(markSegments(inside), (Segments{"[99 498 89 498]", "[298 199 298 189]"}));
    // A negative offset sets keepUnfiltered on the underlay as well as on the mark; the positive
    // offset above leaves it unset.
    for (const pdf::LineParameters& line : inside.lines)
        EXPECT_TRUE(line.keepUnfiltered);
}

TEST(PageProcessor_AddCropmarks, BlankCellsGetMarksUnlessSkipped)
{
    const PageProcessor_AddCropmarks marking(3, 10, 0.5, false, false, false, 0, pdf::eColor::CmykBlack);
    // Page -1 stands for a blank cell; it gets the full set of eight pairs unless the skip flag is
    // set.
    EXPECT_EQ(cropMarks(marking, cell(-1)).lines.size(), 16u);

    const PageProcessor_AddCropmarks skipping(3, 10, 0.5, false, true, false, 0, pdf::eColor::CmykBlack);
    EXPECT_TRUE(cropMarks(skipping, cell(-1)).lines.empty());
    EXPECT_EQ(cropMarks(skipping, cell(4)).lines.size(), 16u);
}

TEST(PageProcessor_AddCropmarks, HelperAppendsOnePairPerMark)
{
    Sheet sheet;
    const PageProcessor_AddCropmarks::Helper helper(sheet, 2, pdf::eColor::CmykCyan, true, false);
    // The helper appends to the sheet it was constructed with: the underlay comes first with width
    // 2 * 1.5 = 3, and keepUnfiltered reaches both lines.
    helper.AddMark({1, 2}, {3, 4});
    ASSERT_EQ(sheet.lines.size(), 2u);
    EXPECT_EQ(sheet.lines[0].color, "$Separation::AllEmpty");
    EXPECT_DOUBLE_EQ(sheet.lines[0].width, 3);
    EXPECT_EQ(sheet.lines[1].color, "$Cmyk::Cyan");
    EXPECT_DOUBLE_EQ(sheet.lines[1].width, 2);
    EXPECT_TRUE(sheet.lines[0].keepUnfiltered && sheet.lines[1].keepUnfiltered);
}

} // namespace
