/*
 * Sets a sheet's trim box to the rectangle around its placed pages and, in preview mode, also
 * draws that rectangle's edges as lines over the full sheet. The constructor's flag switches only
 * the lines; the box is set either way. A sheet with nothing but blank cells gets neither.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddTrimBoxAroundPages.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;

Sheet threeCells()
{
    Sheet sheet;
    sheet.size = {600, 800};
    sheet.pages.push_back(placedPage(0, Rect(100, 200, 300, 500)));
    sheet.pages.push_back(placedPage(-1, Rect(300, 200, 500, 500))); // blank cells do not count
    sheet.pages.push_back(placedPage(1, Rect(100, 500, 300, 700)));
    return sheet;
}

TEST(SheetProcessor_AddTrimBoxAroundPages, TrimBoxAroundThePlacedPages)
{
    // The two pages stack up from y 200 to 700. Counting the blank cell would push the right edge
    // from 300 to 500.
    Sheet sheet = threeCells();
    SheetProcessor_AddTrimBoxAroundPages(false).Process(sheet, {0, 1}, {});
    EXPECT_EQ(describeMarks(sheet), "trimBox [100 200 300 700]\n");
}

TEST(SheetProcessor_AddTrimBoxAroundPages, PreviewDrawsItAcrossTheWholeSheet)
{
    // Each edge of the box is extended to the sheet's borders, so the lines run along the pages.
    // SheetProcessor_FilterCropMarks spares lines whose keepUnfiltered is set.
    Sheet sheet = threeCells();
    SheetProcessor_AddTrimBoxAroundPages(true).Process(sheet, {0, 1}, {});
    EXPECT_EQ(describeMarks(sheet), "line [0 700 600 700] $Cmyk::Cyan w 0.5 keep shrink\n"
                                    "line [0 200 600 200] $Cmyk::Cyan w 0.5 keep shrink\n"
                                    "line [100 0 100 800] $Cmyk::Cyan w 0.5 keep shrink\n"
                                    "line [300 0 300 800] $Cmyk::Cyan w 0.5 keep shrink\n"
                                    "trimBox [100 200 300 700]\n");
}

TEST(SheetProcessor_AddTrimBoxAroundPages, BlankSheetsKeepAnEmptyTrimBox)
{
    Sheet sheet;
    sheet.size = {600, 800};
    sheet.pages.push_back(placedPage(-1, Rect(100, 200, 300, 500)));
    SheetProcessor_AddTrimBoxAroundPages(true).Process(sheet, {0, 1}, {});
    // Preview is on, but without a page there is no box and so no edges to draw.
    EXPECT_TRUE(sheet.trimBox.isEmpty());
    EXPECT_TRUE(sheet.lines.empty());
}

} // namespace
