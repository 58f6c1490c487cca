/*
 * Removes crop marks that would run into a placed cell and checks which lines are left. A line is
 * judged in its direction from pt1 to pt2: it goes if a cell lies on its way within twice its
 * length of its start. Lines with keepUnfiltered set are exempt, and shrinkTest spares a mark that
 * only runs along a cell's edge. filtered takes its sheet by value, so a test can filter, change
 * the pages and filter again with its lines still in place.
 */
#include "PDF/Imposition/Marks/SheetProcessor_FilterCropMarks.h"
#include "PDF/Imposition/Marks/PageProcessor_AddCropmarks.h"

#include "tests/PDF/Imposition/Marks/MarkRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using namespace folvane::test::marks;
using Rect = pdf::RectTemplate<double>;
using Segments = std::vector<std::string>;

// The order of the points matters: from x 90 to 80 a line leads away from the page at 100 and
// stays, while one from 215 to 205 leads towards the page's right edge at 200 and goes.
pdf::LineParameters line(const pdf::PointTemplate<double>& from, const pdf::PointTemplate<double>& to,
                         double width = 0.5, bool keep = false, bool shrink = false)
{
    pdf::LineParameters record;
    record.pt1 = from;
    record.pt2 = to;
    record.width = width;
    record.keepUnfiltered = keep;
    record.shrinkTest = shrink;
    return record;
}

Segments filtered(Sheet sheet)
{
    SheetProcessor_FilterCropMarks().Process(sheet, {0, 1}, {});
    Segments segments;
    for (const pdf::LineParameters& survivor : sheet.lines)
        segments.push_back(segment(survivor));
    return segments;
}

Sheet onePage()
{
    return sheetWithPages({Rect(100, 200, 200, 300)});
}

TEST(SheetProcessor_FilterCropMarks, AMarkStartingAtItsPageStaysUntilAnotherPageIsNear)
{
    Sheet sheet = onePage();
    sheet.lines.push_back(line({100, 300}, {100, 310})); // margin 0, upwards from the corner
    sheet.lines.push_back(line({100, 200}, {90, 200}));  // leftwards from the lower corner
    EXPECT_EQ(filtered(sheet), (Segments{"[100 300 100 310]", "[100 200 90 200]"}));

    // A page 15 above the corner lies within twice the mark's length of its start.
    sheet.pages.push_back(placedPage(1, Rect(100, 315, 200, 415)));
    // The mark is 10 long and starts at y 300, so it reaches to 320: a page starting at 315 is
    // hit, one at 321 is not. The leftward mark stays because the new page is not level with it.
    EXPECT_EQ(filtered(sheet), Segments{"[100 200 90 200]"});
    // 21 above it is out of reach; blank cells count like pages.
    sheet.pages.back() = placedPage(-1, Rect(100, 321, 200, 421));
    EXPECT_EQ(filtered(sheet), (Segments{"[100 300 100 310]", "[100 200 90 200]"}));
}

TEST(SheetProcessor_FilterCropMarks, ShrinkTestSparesInvertedMarksAlongTheirEdge)
{
    Sheet sheet = onePage();
    // Both lines run along the page's top edge at y 300, touching the page without entering it.
    // They differ only in shrinkTest, and the one that has it set remains.
    sheet.lines.push_back(line({100, 300}, {110, 300}, 0.5, false, true));
    sheet.lines.push_back(line({100, 300}, {110, 300}, 0.5, false, false));
    EXPECT_EQ(filtered(sheet), Segments{"[100 300 110 300]"});
}

TEST(SheetProcessor_FilterCropMarks, KeptLinesSurviveAndSurvivorsKeepTheirOrder)
{
    Sheet sheet = onePage();
    sheet.lines.push_back(line({50, 250}, {250, 250}, 1, true)); // right across the page
    sheet.lines.push_back(line({90, 250}, {80, 250}));           // away from the page
    sheet.lines.push_back(line({95, 250}, {105, 250}));          // into the page
    // Twice the length is 20: from x 215 that reaches 195, past the page's edge at 200, but from
    // 230 it ends at 210, short of it.
    sheet.lines.push_back(line({215, 250}, {205, 250}));         // towards it, reaching it within twice its length
    sheet.lines.push_back(line({230, 250}, {220, 250}));         // towards it, out of reach
    sheet.lines.push_back(line({310, 250}, {320, 250}));
    EXPECT_EQ(filtered(sheet),
              (Segments{"[50 250 250 250]", "[90 250 80 250]", "[230 250 220 250]", "[310 250 320 250]"}));
}

TEST(SheetProcessor_FilterCropMarks, LinesThatAreNotNumbersGo)
{
    Sheet sheet = onePage();
    // Ordered comparisons with NaN are false, so the filter has to require a comparison that
    // succeeds before it keeps a line. If it dropped lines only when a comparison succeeded, this
    // one would stay on the sheet.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    sheet.lines.push_back(line({nan, 250}, {nan, 260})); // level with the page; x cannot be compared
    sheet.lines.push_back(line({400, 500}, {410, 500}));
    EXPECT_EQ(filtered(sheet), Segments{"[400 500 410 500]"});
}

TEST(SheetProcessor_FilterCropMarks, CropMarksOfNeighbouringCellsMeetTheirNeighbours)
{
    // Two cells side by side without a gap: the marks between them run into the other page.
    Sheet sheet;
    sheet.size = {600, 800};
    const PageProcessor_AddCropmarks cropMarks(3, 10, 0.5, false, false, false, 0, pdf::eColor::CmykBlack);
    // Both cells must be placed before the filter runs, since the marks of the left cell are
    // judged against the right cell too.
    for (const Rect& trim : {Rect(100, 200, 200, 300), Rect(200, 200, 300, 300)}) {
        sheet.pages.push_back(placedPage(0, trim));
        cropMarks.Process(sheet, cell(0), trim, trim);
    }
    // The left cell's rightward marks would start at x 203, on the top and bottom edges of the
    // right cell, and go; the right cell's leftward marks go in the same way from x 197. Upright
    // marks at x 200 lead away from both cells and stay. A mark is two lines with the same end
    // points, so its segment is listed twice, and those at x 200 come four times because both
    // cells draw them.
    EXPECT_EQ(filtered(sheet), (Segments{
                                   // left cell: no rightwards marks
                                   "[97 300 87 300]",
                                   "[97 300 87 300]",
                                   "[100 303 100 313]",
                                   "[100 303 100 313]",
                                   "[200 303 200 313]",
                                   "[200 303 200 313]",
                                   "[97 200 87 200]",
                                   "[97 200 87 200]",
                                   "[100 197 100 187]",
                                   "[100 197 100 187]",
                                   "[200 197 200 187]",
                                   "[200 197 200 187]",
                                   // right cell: no leftwards marks
                                   "[200 303 200 313]",
                                   "[200 303 200 313]",
                                   "[303 300 313 300]",
                                   "[303 300 313 300]",
                                   "[300 303 300 313]",
                                   "[300 303 300 313]",
                                   "[200 197 200 187]",
                                   "[200 197 200 187]",
                                   "[303 200 313 200]",
                                   "[303 200 313 200]",
                                   "[300 197 300 187]",
                                   "[300 197 300 187]",
                               }));
}

} // namespace
