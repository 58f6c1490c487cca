/*
 * Checks where star targets and bull eyes place their artwork, either outside the content box of
 * the placed pages or inside the sheet edges. The targets helper runs a processor on a copy of a
 * sheet and returns the image boxes as texts in the order they were added, so the expected lists
 * fix the order too. Both kinds share the rules for scale, distance, back shift and missing
 * artwork, but differ in how many marks they put at a content corner.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddBullEye.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddStarTarget.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;
using Texts = std::vector<std::string>;

// Content (100 200 300 500) on a 600 x 800 sheet.
Sheet sheetWithContent()
{
    return sheetWithPages({Rect(100, 200, 300, 500)});
}

// The sheet is taken by value, so each call works on its own copy, and sheetIndex lets a test
// choose between front and shifted sheets.
Texts targets(const ISheetProcessor& processor, Sheet sheet = sheetWithContent(), std::uint64_t sheetIndex = 0)
{
    processor.Process(sheet, {sheetIndex, 2}, {});
    Texts texts;
    for (const pdf::ImageParameters& image : sheet.images) {
        EXPECT_EQ(image.strImageName, "mark.pdf");
        EXPECT_EQ(image.page, 0);
        EXPECT_EQ(image.angle, 0);
        EXPECT_EQ(image.mirror, 0);
        EXPECT_FALSE(image.tile || image.beforePages);
        texts.push_back(rectText(image.rectTarget));
    }
    return texts;
}

// Artwork 20 x 10 at scale 1.5: marks of 30 x 15, 4 points away.
SheetProcessor_AddStarTarget stars(bool relativeToContent, double distance = 4,
                                   const pdf::PointTemplate<double>& backShift = {})
{
    return SheetProcessor_AddStarTarget("mark.pdf", {20, 10}, true, true, true, true, distance, 1.5, relativeToContent,
                                        backShift);
}

TEST(StarTargets, OutsideTheContentCornersOrInsideTheSheetCorners)
{
    // Upper left, against the content: the mark ends 4 points left of x 100, at 96, and starts 30
    // before that, at 66; its lower edge is 500 + 4 = 504.
    EXPECT_EQ(targets(stars(true)),
              (Texts{"[66 504 96 519]", "[304 504 334 519]", "[66 181 96 196]", "[304 181 334 196]"}));
    // Against the sheet the distance counts inwards: the top is 800 - 4 = 796 and the bottom 796 -
    // 15 = 781.
    EXPECT_EQ(targets(stars(false)), (Texts{"[4 781 34 796]", "[566 781 596 796]", "[4 4 34 19]", "[566 4 596 19]"}));
}

TEST(StarTargets, DistanceZeroTouchesTheCorner)
{
    EXPECT_EQ(targets(stars(true, 0)).front(), "[70 500 100 515]");
    EXPECT_EQ(targets(stars(false, 0)).front(), "[0 785 30 800]");
}

TEST(StarTargets, OnlyTheChosenCorners)
{
    // The four flags stand for upper left, upper right, lower left and lower right, the order in
    // which the marks are added.
    const SheetProcessor_AddStarTarget twoCorners("mark.pdf", {20, 10}, false, true, true, false, 4, 1.5, false, {});
    EXPECT_EQ(targets(twoCorners), (Texts{"[566 781 596 796]", "[4 4 34 19]"}));
    const SheetProcessor_AddStarTarget none("mark.pdf", {20, 10}, false, false, false, false, 4, 1.5, false, {});
    EXPECT_TRUE(targets(none).empty());
}

TEST(StarTargets, NothingWithoutArtworkOrContent)
{
    // A null name, an empty name and artwork without width each give no marks at all.
    EXPECT_TRUE(
        targets(SheetProcessor_AddStarTarget(nullptr, {20, 10}, true, true, true, true, 4, 1, false, {})).empty());
    EXPECT_TRUE(targets(SheetProcessor_AddStarTarget("", {20, 10}, true, true, true, true, 4, 1, false, {})).empty());
    EXPECT_TRUE(
        targets(SheetProcessor_AddStarTarget("mark.pdf", {0, 10}, true, true, true, true, 4, 1, false, {})).empty());
    Sheet empty;
    empty.size = {600, 800};
    // Without pages there is no content box to measure from, while the sheet corners still work
    // with the size alone.
    EXPECT_TRUE(targets(stars(true), empty).empty());
    EXPECT_EQ(targets(stars(false), empty).size(), 4u);
}

TEST(StarTargets, SheetTargetsFollowTheBackShiftContentTargetsDoNot)
{
    // At sheet index 1 the shift of 5, -5 is added to the box, so 4 becomes 9 and 781 becomes 776;
    // at index 2 the box stays put.
    EXPECT_EQ(targets(stars(false, 4, {5, -5}), sheetWithContent(), 1).front(), "[9 776 39 791]");
    EXPECT_EQ(targets(stars(false, 4, {5, -5}), sheetWithContent(), 2).front(), "[4 781 34 796]");
    EXPECT_EQ(targets(stars(true, 4, {5, -5}), sheetWithContent(), 1).front(), "[66 504 96 519]");
}

TEST(BullEyes, CornersAndCentresAgainstTheContent)
{
    // The first flag turns on the edge middles and the second the corners, yet the corner marks
    // are added first.
    const SheetProcessor_AddBullEye both("mark.pdf", {20, 10}, true, true, 4, 1.5, true, {});
    // At the upper left corner one mark sits above the top edge, starting at 100 + 4 = 104, and
    // one left of the side edge, ending at 500 - 4 = 496. A middle mark is centred: (100 + 300) /
    // 2 - 15 = 185.
    EXPECT_EQ(targets(both), (Texts{
                                 // two at each corner, outside each edge that meets there
                                 "[104 504 134 519]",
                                 "[66 481 96 496]",
                                 "[304 481 334 496]",
                                 "[266 504 296 519]",
                                 "[66 204 96 219]",
                                 "[104 181 134 196]",
                                 "[304 204 334 219]",
                                 "[266 181 296 196]",
                                 // the middles of the top, bottom, left and right edges
                                 "[185 504 215 519]",
                                 "[185 181 215 196]",
                                 "[66 342.5 96 357.5]",
                                 "[304 342.5 334 357.5]",
                             }));
}

TEST(BullEyes, CornersAndCentresInsideTheSheet)
{
    const SheetProcessor_AddBullEye both("mark.pdf", {20, 10}, true, true, 4, 1.5, false, {});
    // Inside the sheet each corner gets a single mark, so there are eight in all instead of
    // twelve. The half height of 7.5 gives 400 - 7.5 = 392.5 for the side middles.
    EXPECT_EQ(targets(both),
              (Texts{"[4 781 34 796]", "[566 781 596 796]", "[4 4 34 19]", "[566 4 596 19]", "[285 781 315 796]",
                     "[285 4 315 19]", "[4 392.5 34 407.5]", "[566 392.5 596 407.5]"}));
    const SheetProcessor_AddBullEye centres("mark.pdf", {20, 10}, true, false, 4, 1.5, false, {2, 3});
    // The back shift of 2, 3 moves the top middle mark from 285, 781 to 287, 784.
    EXPECT_EQ(targets(centres, sheetWithContent(), 1).front(), "[287 784 317 799]");
}

TEST(BullEyes, NothingWithoutArtworkOrContent)
{
    EXPECT_TRUE(targets(SheetProcessor_AddBullEye("", {20, 10}, true, true, 4, 1, false, {})).empty());
    // A negative height counts as missing artwork, just like an empty name.
    EXPECT_TRUE(targets(SheetProcessor_AddBullEye("mark.pdf", {20, -1}, true, true, 4, 1, false, {})).empty());
    Sheet empty;
    empty.size = {600, 800};
    EXPECT_TRUE(targets(SheetProcessor_AddBullEye("mark.pdf", {20, 10}, true, true, 4, 1, true, {}), empty).empty());
}

} // namespace
