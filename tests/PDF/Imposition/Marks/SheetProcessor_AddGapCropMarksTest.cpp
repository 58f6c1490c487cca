/*
 * Draws marks at the two ends of gap strips and checks their end points, colours, dashes and the
 * rule that drops marks at crossings. gapMarks runs the processor with distance 3, length 10 and
 * width 0.5 on its own copy of the sheet. The requested type chooses which strips get marks, but
 * strips of the other type still count when crossings are tested. A mark is recorded as two lines,
 * a wider underlay and then the mark itself, and markSegments lists the pair once.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddGapCropMarks.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;
using Segments = std::vector<std::string>;

sGapRect strip(const Rect& rect, bool vertical, pdf::eGapType type)
{
    sGapRect gap;
    gap.rect = rect;
    gap.vertical = vertical;
    gap.type = type;
    return gap;
}

// Two rows of two spreads' worth of cells: a crop strip between the rows and a fold
// strip between the columns of each row.
Sheet bookletLikeSheet()
{
    Sheet sheet;
    sheet.size = {600, 800};
    sheet.gaps.push_back(strip(Rect(50, 590, 260, 610), false, pdf::eGapType::Crop));
    sheet.gaps.push_back(strip(Rect(150, 610, 160, 760), true, pdf::eGapType::Fold));
    sheet.gaps.push_back(strip(Rect(150, 440, 160, 590), true, pdf::eGapType::Fold));
    return sheet;
}

Sheet gapMarks(pdf::eGapType type, bool outsideOnly, Sheet sheet = bookletLikeSheet())
{
    SheetProcessor_AddGapCropMarks(3, 10, 0.5, pdf::eColor::CmykBlack, outsideOnly, type).Process(sheet, {0, 1}, {});
    return sheet;
}

TEST(SheetProcessor_AddGapCropMarks, CropMarksAtBothEndsOfTheirStrips)
{
    // The marks follow the strip's centre line at y 600 and start 3 beyond its ends: 50 - 3 = 47
    // and 260 + 3 = 263.
    const Sheet sheet = gapMarks(pdf::eGapType::Crop, false);
    EXPECT_EQ(markSegments(sheet), (Segments{"[47 600 37 600]", "[263 600 273 600]"}));
    ASSERT_EQ(sheet.lines.size(), 4u);
    EXPECT_EQ(sheet.lines[0].color, "$Separation::AllEmpty");
    EXPECT_DOUBLE_EQ(sheet.lines[0].width, 0.75);
    EXPECT_EQ(sheet.lines[1].color, "$Cmyk::Black");
    EXPECT_TRUE(sheet.lines[1].dashes.empty());
    for (const pdf::LineParameters& line : sheet.lines)
        EXPECT_FALSE(line.keepUnfiltered || line.shrinkTest);
}

TEST(SheetProcessor_AddGapCropMarks, FoldMarksAreDashedAndIgnoreCropStrips)
{
    const Sheet sheet = gapMarks(pdf::eGapType::Fold, false);
    EXPECT_EQ(markSegments(sheet),
              (Segments{"[155 763 155 773]", "[155 607 155 597]", "[155 593 155 603]", "[155 437 155 427]"}));
    EXPECT_TRUE(sheet.lines[0].dashes.empty()); // the underlay stays solid
    // Dash and gap are both a seventh of the length 10, so four dashes and three gaps fill the
    // mark and it ends on a dash.
    EXPECT_EQ(sheet.lines[1].dashes, (std::vector<float>{static_cast<float>(10.0 / 7), static_cast<float>(10.0 / 7)}));
}

TEST(SheetProcessor_AddGapCropMarks, OutsideOnlyDropsTheMarksAtCrossings)
{
    // The fold marks from 607 to 597 and from 593 to 603 lie in the crop strip, which spans y 590
    // to 610, so only the outer ends keep theirs. The crop marks lie beyond x 50 and 260, outside
    // all three strips, and stay.
    EXPECT_EQ(markSegments(gapMarks(pdf::eGapType::Fold, true)), (Segments{"[155 763 155 773]", "[155 437 155 427]"}));
    EXPECT_EQ(markSegments(gapMarks(pdf::eGapType::Crop, true)), (Segments{"[47 600 37 600]", "[263 600 273 600]"}));
}

TEST(SheetProcessor_AddGapCropMarks, AMarkTouchingAStripEdgeCounts)
{
    Sheet sheet;
    sheet.gaps.push_back(strip(Rect(0, 0, 40, 10), false, pdf::eGapType::Crop));
    // Calling addMark directly allows exact touching positions. Width 1 widens a mark by 0.5 to
    // each side, so at y 10.6 it begins at 10.1 and clears the strip that ends at 10. The
    // processor is built with outsideOnly true, yet the last call draws inside the strip: the test
    // follows addMark's own argument.
    const SheetProcessor_AddGapCropMarks processor(3, 10, 1, pdf::eColor::CmykBlack, true, pdf::eGapType::Crop);
    processor.addMark(sheet, {20, 10.5}, {30, 10.5}, true); // level: widened to y 10..11, touches the top
    processor.addMark(sheet, {20, 10.6}, {30, 10.6}, true);
    processor.addMark(sheet, {40.5, 2}, {40.5, 8}, true); // upright: widened to x 40..41, touches the side
    processor.addMark(sheet, {40.6, 2}, {40.6, 8}, true);
    processor.addMark(sheet, {20, 5}, {30, 5}, false); // without the test every mark is drawn
    EXPECT_EQ(markSegments(sheet), (Segments{"[20 10.6 30 10.6]", "[40.6 2 40.6 8]", "[20 5 30 5]"}));
}

TEST(SheetProcessor_AddGapCropMarks, NoStripsNoMarks)
{
    Sheet sheet;
    sheet.size = {600, 800};
    EXPECT_TRUE(gapMarks(pdf::eGapType::Crop, false, sheet).lines.empty());
}

} // namespace
