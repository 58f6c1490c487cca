/*
 * Checks the helpers that work out the extent of the placed pages and the smallest sheet for a
 * content with its margins, and the default values of a new cell descriptor.
 */
#include "PDF/Imposition/SheetHelpers.h"
#include "PDF/Imposition/LayoutPageDescriptor.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using Rect = pdf::RectTemplate<double>;

// Sets the trim because the extent is computed from it; bleed and source stay at their defaults.
sPlacedPage placed(std::int64_t page, const Rect& trim)
{
    sPlacedPage record;
    record.nPage = page;
    record.rcTrimTarget = trim;
    return record;
}

TEST(SheetHelpers, CropRectIsTheUnionOfAllTrims)
{
    Sheet sheet;
    sheet.pages.push_back(placed(0, {10, 10, 110, 160}));
    sheet.pages.push_back(placed(-1, {120, 5, 220, 155})); // a blank cell counts too
    Rect crop(1, 2, 3, 4);
    EXPECT_TRUE(helpers::computeSheetCropRect(sheet, crop));
    // Left 10 and top 160 come from the first page, bottom 5 and right 220 from the blank cell.
    // The rectangle's old value takes no part in the union.
    EXPECT_EQ(crop, Rect(10, 5, 220, 160));
}

TEST(SheetHelpers, NoPlacedPageLeavesTheRectangle)
{
    const Sheet sheet;
    Rect crop(1, 2, 3, 4);
    EXPECT_FALSE(helpers::computeSheetCropRect(sheet, crop));
    // The caller's rectangle must survive, so the return value is what tells that no page was
    // found.
    EXPECT_EQ(crop, Rect(1, 2, 3, 4));
    EXPECT_TRUE(sheet.trimBox.isEmpty());
}

TEST(SheetHelpers, MinimalSheetSizeAddsMarginsButStaysOnTheSheet)
{
    const pdf::SizeTemplate<double> sheet(600, 800);
    const Rect margins(10, 20, 30, 40); // left, bottom, right, top
    // 300 + 10 + 30 = 340 and 500 + 20 + 40 = 560 fit on the sheet. In the next case 580 + 40 =
    // 620 and 790 + 60 = 850 do not, so they are capped at 600 and 800.
    EXPECT_EQ(helpers::computeMinimalSheetSize(sheet, {300, 500}, margins), pdf::SizeTemplate<double>(340, 560));
    EXPECT_EQ(helpers::computeMinimalSheetSize(sheet, {580, 790}, margins), pdf::SizeTemplate<double>(600, 800));
}

TEST(LayoutPageDescriptor, NewCellIsBlankWithAllCropMarks)
{
    const LayoutPageDescriptor blank;
    EXPECT_EQ(blank.page, -1);
    EXPECT_EQ(blank.cropMarks, 0xFFu);
    EXPECT_EQ(blank.edgeFlags, 0u);
    EXPECT_EQ(blank.bookletPosition, std::make_pair(std::int64_t(-1), std::int64_t(-1)));
    const LayoutPageDescriptor page(7);
    EXPECT_EQ(page.page, 7);
    EXPECT_EQ(page.rotation, 0);
    EXPECT_EQ(page.cropMarks, 0xFFu);
}

} // namespace
