/*
 * Places a collating square on the spine between two cells and checks how far it drops for each
 * signature. collate ties the helpers together: spreadSheet lays out the cells, bookletParameters
 * supplies the generator and the number of copy columns, and the processor adds its marks to the
 * sheet that is returned. The copy count goes to both helpers so that the grid and the placed
 * cells agree.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddCollatingMark.h"
#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Imposition/GeneratorNUp.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;

// The spine between page 8 (left) and page 1 (right) of an up2 signature: anchors give
// the later cell first.
const sCollateMarkAnchors kSpine{0, 1, 0, 0};

SheetImpositionParameters bookletParameters(std::int32_t copyColumns = 1)
{
    auto generator = std::make_shared<booklet::GeneratorSaddleStitch>(8);
    generator->setPerfectBound(true);
    SheetImpositionParameters parameters;
    // A booklet generator is needed here: with an n-up generator Process throws, as
    // RefusesSheetsItCannotRead shows.
    parameters.generator = generator;
    parameters.grid.columns = copyColumns;
    return parameters;
}

// One spread of two cells of the given height per layout copy, copies side by side.
Sheet spreadSheet(double height, int copies = 1)
{
    Sheet sheet;
    sheet.size = {1200, 800};
    for (int copy = 0; copy < copies; ++copy) {
        // Copy 0 has its spine at x 300 and copy 1 at x 800, so a mark 6 wide spans 297 to 303 or
        // 797 to 803.
        const double x = 100 + 500 * copy;
        // Page indices count from 0, so 7 is page 8 and 0 is page 1.
        sheet.pages.push_back(placedPage(7, Rect(x, 0, x + 200, height)));
        sheet.pages.push_back(placedPage(0, Rect(x + 200, 0, x + 400, height)));
    }
    return sheet;
}

Sheet collate(std::int32_t signatureIndex, double size, double height, bool numbers = false, int copies = 1)
{
    Sheet sheet = spreadSheet(height, copies);
    SheetProcessor_AddCollatingMark(kSpine, size, size, signatureIndex, pdf::eColor::CmykBlack, numbers)
        .Process(sheet, {0, 2}, bookletParameters(copies));
    return sheet;
}

// Each signature drops the square by one more square height until the wrap: signature 8 would drop
// 8 x 6 = 48, and fmod(48, 39) leaves 9.
TEST(SheetProcessor_AddCollatingMark, SquaresStepDownTheSpineAndStartAgain)
{
    // Spine 100 high: inner box 90 high centred at y 50, so the steps wrap at 45 - 6 = 39.
    const struct
    {
        std::int32_t signature;
        double drop;
    } cases[] = {{0, 0}, {1, 6}, {2, 12}, {8, 9}};
    for (const auto& c : cases) {
        const Sheet sheet = collate(c.signature, 6, 100);
        ASSERT_EQ(sheet.rects.size(), 1u);
        EXPECT_EQ(rectText(sheet.rects[0].rect), rectText(Rect(297, 47 - c.drop, 303, 53 - c.drop)))
            << "signature " << c.signature;
        EXPECT_EQ(sheet.rects[0].fillColor, "$Cmyk::Black");
        EXPECT_EQ(sheet.rects[0].strokeColor, "$Null");
    }
}

TEST(SheetProcessor_AddCollatingMark, InnerHeightOfAHundredWrapsAtFortyFour)
{
    // 0.9 x 1000/9 = 100 inner height: signature 8 drops fmod(48, 44) = 4.
    const Sheet sheet = collate(8, 6, 1000.0 / 9);
    ASSERT_EQ(sheet.rects.size(), 1u);
    const double middle = 500.0 / 9;
    EXPECT_NEAR(sheet.rects[0].rect.y0, middle - 3 - 4, 1e-9);
    EXPECT_NEAR(sheet.rects[0].rect.y1, middle + 3 - 4, 1e-9);
}

TEST(SheetProcessor_AddCollatingMark, NoRoomForStepsKeepsTheSquareInTheMiddle)
{
    // Inner height 90: a square of 45 leaves no room, the step's divisor is 0.
    const Sheet sheet = collate(3, 45, 100);
    ASSERT_EQ(sheet.rects.size(), 1u);
    const Rect& square = sheet.rects[0].rect;
    // fmod with a divisor of 0 yields NaN, which would spoil both y values. The square is expected
    // at its undropped place instead, 50 - 22.5 = 27.5 to 72.5, although the signature is 3.
    EXPECT_TRUE(std::isfinite(square.y0) && std::isfinite(square.y1));
    EXPECT_EQ(rectText(square), rectText(Rect(277.5, 27.5, 322.5, 72.5)));
}

TEST(SheetProcessor_AddCollatingMark, SquareLargerThanHalfTheSpineStillSteps)
{
    // Spine 10 high: inner height 9 centred at y 5; the divisor is 4.5 - 10 = -5.5, so
    // signature 1 drops fmod(10, -5.5) = 4.5 and signature 2 fmod(20, -5.5) = 3.5.
    const struct
    {
        std::int32_t signature;
        double drop;
    } cases[] = {{0, 0}, {1, 4.5}, {2, 3.5}};
    // fmod keeps the sign of its first argument, so the negative divisor still gives a drop
    // downwards: 20 - 3 x 5.5 = 3.5.
    for (const auto& c : cases) {
        const Sheet sheet = collate(c.signature, 10, 10);
        ASSERT_EQ(sheet.rects.size(), 1u);
        EXPECT_EQ(rectText(sheet.rects[0].rect), rectText(Rect(295, -c.drop, 305, 10 - c.drop)))
            << "signature " << c.signature;
    }
}

TEST(SheetProcessor_AddCollatingMark, NumberAboveTheMiddleOnTheMarksColour)
{
    // Signature index 2 is printed as 3. The square has dropped by 12 to y 35, but the number's
    // box from 57 to 63 lies 10 above the undropped place of 47 to 53.
    const Sheet sheet = collate(2, 6, 100, true);
    EXPECT_EQ(describeMarks(sheet), "rect [297 35 303 41] stroke $Null 0 fill $Cmyk::Black\n"
                                    "text \"3\" font 2 size 6 [297 57 303 63] angle 270 align 1 "
                                    "$Separation::AllEmpty on $Cmyk::Black across\n");
    EXPECT_DOUBLE_EQ(sheet.texts[0].backgroundMargin, 1);
}

TEST(SheetProcessor_AddCollatingMark, OneMarkPerLayoutCopy)
{
    const Sheet sheet = collate(0, 6, 100, false, 2);
    ASSERT_EQ(sheet.rects.size(), 2u);
    EXPECT_EQ(rectText(sheet.rects[0].rect), "[297 47 303 53]");
    EXPECT_EQ(rectText(sheet.rects[1].rect), "[797 47 803 53]");
}

TEST(SheetProcessor_AddCollatingMark, RefusesSheetsItCannotRead)
{
    Sheet sheet = spreadSheet(100);
    const SheetProcessor_AddCollatingMark mark(kSpine, 6, 6, 0, pdf::eColor::CmykBlack, false);
    SheetImpositionParameters nUp;
    nUp.generator = std::make_shared<GeneratorNUp>(2, 2, 1, false, "", false);
    // std::out_of_range derives from std::logic_error, so this check would accept either type; the
    // one further down is narrower.
    EXPECT_THROW(mark.Process(sheet, {0, 1}, nUp), std::logic_error);

    // With one cell left, the anchors' cell index 1 has nothing to refer to. Both failing calls
    // share the sheet, so the last check shows that neither left a rectangle behind.
    sheet.pages.pop_back();
    EXPECT_THROW(mark.Process(sheet, {0, 1}, bookletParameters()), std::out_of_range);
    EXPECT_TRUE(sheet.rects.empty());
}

} // namespace
