/*
 * Checks how a source page is fitted into a cell: the trim is normally stretched onto the cell,
 * the bleed follows at the same scales, and what lies beyond a limit rectangle is cut. Each case
 * builds a placement from fixed boxes or from a provider, calls Process on a sheet and looks at
 * the record added there, if any. Target rectangles are in sheet coordinates and rectSource is the
 * matching part of the source page, so a cut in one shows in the other.
 */
#include "PDF/Imposition/PageProcessor_AddPage.h"

#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace pdf::imposition;
using folvane::test::rectText;
using Rect = pdf::RectTemplate<double>;

// Far larger than the bleeds in these cases, so nothing is cut and the target bleed shows the
// scaling alone.
const Rect kHugeLimit(-1e4, -1e4, 1e4, 1e4);

// Page numbers count from 0, and -1 stands for a blank cell; the rotation is in degrees clockwise.
LayoutPageDescriptor cell(std::int64_t page, std::int32_t rotation = 0)
{
    LayoutPageDescriptor descriptor(page);
    descriptor.rotation = rotation;
    return descriptor;
}

TEST(PageProcessor_AddPage, ScalesTheTrimOntoTheCellAndCutsTheBleed)
{
    const PageProcessor_AddPage placement(1, Rect(0, 0, 200, 300), Rect(-9, -9, 209, 309));
    Sheet sheet;
    placement.Process(sheet, cell(0), Rect(0, 0, 100, 150), Rect(-2, -100, 200, 152));
    ASSERT_EQ(sheet.pages.size(), 1u);
    const sPlacedPage& placed = sheet.pages[0];
    EXPECT_EQ(placed.nPage, 0);
    EXPECT_EQ(placed.angle, 0);
    EXPECT_EQ(rectText(placed.rcTrimTarget), "[0 0 100 150]");
    // 4.5 points of bleed on each side at half size, cut on the left and at the top.
    EXPECT_EQ(rectText(placed.rcBleedTarget), "[-2 -4.5 104.5 152]");
    // The cut is carried back at the scale of 0.5: left -2 / 0.5 gives -4 and top 152 / 0.5 gives
    // 304, while the uncut sides keep their full 9 points.
    EXPECT_EQ(rectText(placed.rectSource), "[-4 -9 209 304]");
}

TEST(PageProcessor_AddPage, QuarterTurnPutsTheTopOnTheRightWithIndependentScales)
{
    // Bleed only above the page's top edge.
    const PageProcessor_AddPage placement(1, Rect(0, 0, 200, 300), Rect(0, 0, 200, 310));
    Sheet sheet;
    placement.Process(sheet, cell(0, 90), Rect(0, 0, 150, 120), kHugeLimit);
    ASSERT_EQ(sheet.pages.size(), 1u);
    EXPECT_EQ(sheet.pages[0].angle, 90);
    // sx = 120 / 200 across, sy = 150 / 300 along: the top bleed of 10 becomes 5 on the right.
    EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), "[0 0 155 120]");
    EXPECT_EQ(rectText(sheet.pages[0].rectSource), "[0 0 200 310]");
}

TEST(PageProcessor_AddPage, TurnsOfEachQuarter)
{
    // Bleed of 10 on the source's left side only; where it lands tells the turn.
    struct Case
    {
        std::int32_t rotation;
        const char* bleedTarget;
    };
    // Follow the left side clockwise: it is left at 0, on top at 90, right at 180 and at the
    // bottom at 270. Trim and cell have the same size, so the bleed stays 10 long.
    for (const Case& turn : {Case{0, "[-10 0 100 100]"}, Case{90, "[0 0 100 110]"}, Case{180, "[0 0 110 100]"},
                             Case{270, "[0 -10 100 100]"}}) {
        const PageProcessor_AddPage placement(1, Rect(0, 0, 100, 100), Rect(-10, 0, 100, 100));
        Sheet sheet;
        placement.Process(sheet, cell(0, turn.rotation), Rect(0, 0, 100, 100), kHugeLimit);
        ASSERT_EQ(sheet.pages.size(), 1u);
        EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), turn.bleedTarget) << turn.rotation;
    }
}

TEST(PageProcessor_AddPage, TinySourceIsCentredUnscaled)
{
    // Stretching a width of 0.005 to 100 would take a scale of 20000. The page keeps its size in
    // both directions instead, centred on (150, 150): 0.0025 to either side and 25 up and down.
    const Rect tiny(0, 0, 0.005, 50);
    const PageProcessor_AddPage placement(1, tiny, tiny);
    Sheet sheet;
    placement.Process(sheet, cell(0), Rect(100, 100, 200, 200), kHugeLimit);
    ASSERT_EQ(sheet.pages.size(), 1u);
    EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), "[149.9975 125 150.0025 175]");
}

TEST(PageProcessor_AddPage, PagesBeyondTheSourceAreSkippedButBlankCellsArePlaced)
{
    const PageProcessor_AddPage placement(3, Rect(0, 0, 100, 100), Rect(0, 0, 100, 100));
    Sheet sheet;
    // Three pages are numbered 0 to 2, so 3 is already outside.
    placement.Process(sheet, cell(3), Rect(0, 0, 50, 50), kHugeLimit);
    EXPECT_TRUE(sheet.pages.empty());
    // A blank cell needs its record because helpers::computeSheetCropRect takes the sheet's extent
    // from the placed pages, blank ones included.
    placement.Process(sheet, cell(-1), Rect(0, 0, 50, 50), kHugeLimit);
    ASSERT_EQ(sheet.pages.size(), 1u);
    EXPECT_EQ(sheet.pages[0].nPage, -1);
    EXPECT_EQ(rectText(sheet.pages[0].rcTrimTarget), "[0 0 50 50]");
}

TEST(PageProcessor_AddPage, BleedWhollyOutsideTheLimitStaysUncut)
{
    const PageProcessor_AddPage placement(1, Rect(0, 0, 200, 300), Rect(-9, -9, 209, 309));
    Sheet sheet;
    // Limit and bleed share no area, so cutting would leave nothing; the bleed keeps its full 9 *
    // 0.5 = 4.5 points instead.
    placement.Process(sheet, cell(0), Rect(0, 0, 100, 150), Rect(1000, 1000, 1100, 1100));
    ASSERT_EQ(sheet.pages.size(), 1u);
    EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), "[-4.5 -4.5 104.5 154.5]");
}

TEST(PageProcessor_AddPage, CellWithoutWidthShowsNothing)
{
    const PageProcessor_AddPage placement(1, Rect(0, 0, 200, 300), Rect(-9, -9, 209, 309));
    Sheet sheet;
    placement.Process(sheet, cell(0), Rect(10, 10, 10, 60), kHugeLimit);
    // Here the height is zero, which under a quarter turn is the side the page's width would be
    // scaled to.
    placement.Process(sheet, cell(0, 90), Rect(10, 10, 60, 10), kHugeLimit);
    EXPECT_TRUE(sheet.pages.empty());
}

TEST(PageProcessor_AddPage, ContentShiftMovesTheShownPart)
{
    const PageProcessor_AddPage placement(1, Rect(0, 0, 100, 100), Rect(0, 0, 100, 100));
    struct Case
    {
        std::int32_t rotation;
        const char* source;
    };
    // The shift moves the source window's left edge by 3 and its right edge by 5: to the left when
    // upright (0 - 3, 100 - 5), to the right when upside down (0 + 3, 100 + 5). At 90 degrees this
    // shift leaves the window alone.
    for (const Case& shifted : {Case{0, "[-3 0 95 100]"}, Case{180, "[3 0 105 100]"}, Case{90, "[0 0 100 100]"}}) {
        LayoutPageDescriptor descriptor = cell(0, shifted.rotation);
        descriptor.contentShift = Rect(3, 0, 5, 0);
        Sheet sheet;
        placement.Process(sheet, descriptor, Rect(0, 0, 100, 100), kHugeLimit);
        ASSERT_EQ(sheet.pages.size(), 1u);
        EXPECT_EQ(rectText(sheet.pages[0].rectSource), shifted.source) << shifted.rotation;
        // Only the source window moves; whether 98 or 102 wide, it still fills the same target.
        EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), "[0 0 100 100]");
    }
}

// Source pages of different sizes; -1 answers with the first page.
class PageBoxes : public IAddPageProcessorDelegate
{
public:
    void getPageBoxes(std::int64_t page, Rect& trim, Rect& bleed) override
    {
        // Keeps the calls, so a test can check which pages were asked for, in what order and how
        // often.
        asked.push_back(page);
        const double width = page == 1 ? 400 : 200;
        trim = Rect(10, 10, 10 + width, 310);
        bleed = Rect(0, 0, 20 + width, 320);
    }
    std::vector<std::int64_t> asked;
};

TEST(PageProcessor_AddPage, BoxesComeFromTheProviderAndRotate90AddsAQuarterTurn)
{
    // The test holds its own shared pointer to read the recorded calls after the placement has
    // used the provider.
    const auto boxes = std::make_shared<PageBoxes>();
    const PageProcessor_AddPage placement(2, boxes, true);
    Sheet sheet;
    // 270 + 90 wraps to 0. The trim of 400 by 300 goes onto a cell of 300 by 400 at scales 0.75
    // and 4 / 3, so 10 points of bleed become 7.5 across and 13.333333 up.
    placement.Process(sheet, cell(1, 270), Rect(0, 0, 300, 400), kHugeLimit);
    // A blank cell asks the provider too, with -1, and gets a trim of 200 by 300. Turned by 90 it
    // fits the 300 by 200 cell at scale 1, so the bleed stays 10.
    placement.Process(sheet, cell(-1), Rect(0, 0, 300, 200), kHugeLimit);
    EXPECT_EQ(boxes->asked, (std::vector<std::int64_t>{1, -1}));
    ASSERT_EQ(sheet.pages.size(), 2u);
    EXPECT_EQ(sheet.pages[0].angle, 0);
    EXPECT_EQ(rectText(sheet.pages[0].rectSource), "[0 0 420 320]");
    EXPECT_EQ(rectText(sheet.pages[0].rcBleedTarget), "[-7.5 -13.333333 307.5 413.333333]");
    EXPECT_EQ(sheet.pages[1].angle, 90);
    EXPECT_EQ(rectText(sheet.pages[1].rcBleedTarget), "[-10 -10 310 210]");
}

} // namespace
