/*
 * Checks how a Drawer turns rows of modules into rectangles. Patterns written as strings of 0 and
 * 1 become bit rows, the drawer joins neighbouring dark modules into one bar, and a recording
 * canvas lists the bars as lines of x, y, width and height. The cases cover repeating widths and
 * heights, column ranges, wide and narrow elements, and input that draws nothing.
 */
#include "barcodes/Drawer.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using BarcodesLib::Drawer;
using BarcodesTest::RecordingCanvas;

namespace {

// A character other than '1' gives a light module, and an empty pattern gives an empty row.
std::vector<bool> modules(const std::string& pattern)
{
    std::vector<bool> row;
    for (char c : pattern)
        row.push_back(c == '1');
    return row;
}

} // namespace

TEST(Drawer, OneRectanglePerRunOfDarkModules)
{
    struct Case
    {
        std::vector<double> widths;
        const char* row;
        const char* rects;
    };
    // Module widths repeat by column index. With widths 1 and 2, the columns of "0101" are 1, 2, 1
    // and 2 wide, so its bars start at 1 and 4.
    const std::vector<Case> cases{
        {{1}, "0110100", "1 0 2 5\n4 0 1 5\n"},
        // A run that reaches the end is closed after the last column.
        {{1}, "0011", "2 0 2 5\n"},
        {{1, 2}, "111", "0 0 4 5\n"},
        {{1, 2}, "0101", "1 0 2 5\n4 0 2 5\n"},
        {{1}, "0000", ""},
        {{1}, "", ""},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        Drawer(&canvas, c.widths).drawBarcodeData({modules(c.row)}, 0, 0, {5}, 0);
        EXPECT_EQ(canvas.rectsText(), c.rects) << c.row;
        EXPECT_EQ(canvas.badOnes, 0);
    }
}

TEST(Drawer, RowsTakeTheirHeightsCyclically)
{
    const std::vector<std::vector<bool>> rows(3, modules("1"));
    RecordingCanvas same;
    Drawer(&same, 2.0).drawBarcodeData(rows, 10, 20, {5}, 0);
    EXPECT_EQ(same.rectsText(), "10 20 2 5\n10 25 2 5\n10 30 2 5\n");

    RecordingCanvas alternating;
    // The tops are 20, 20 + 5 = 25 and 25 + 2 = 27, and the third row starts again with height 5.
    Drawer(&alternating, 2.0).drawBarcodeData(rows, 10, 20, {5, 2}, 0);
    EXPECT_EQ(alternating.rectsText(), "10 20 2 5\n10 25 2 2\n10 27 2 5\n");

    // An empty row only moves down.
    RecordingCanvas gap;
    // The empty row still uses up its height of 5, so the last bar starts at 10.
    Drawer(&gap, 2.0).drawBarcodeData({modules("1"), {}, modules("1")}, 0, 0, {5}, 0);
    EXPECT_EQ(gap.rectsText(), "0 0 2 5\n0 10 2 5\n");

    RecordingCanvas none;
    Drawer(&none, 2.0).drawBarcodeData({}, 0, 0, {5}, 0);
    EXPECT_TRUE(none.rects.empty());
}

TEST(Drawer, WidthAdjustmentReachesTheCanvasUnchanged)
{
    RecordingCanvas canvas;
    Drawer(&canvas, 0.5).drawBarcodeData({modules("1011")}, 0, 0, {3}, -0.25);
    ASSERT_EQ(canvas.rects.size(), 2u);
    EXPECT_EQ(canvas.rectsText(), "0 0 0.5 3\n1 0 1 3\n");
    EXPECT_EQ(canvas.rects[0].widthAdjustment, -0.25);
    EXPECT_EQ(canvas.rects[1].widthAdjustment, -0.25);
}

TEST(Drawer, LinesOfAColumnRange)
{
    // Columns keep the widths of their own index.
    RecordingCanvas canvas;
    // The end column is exclusive, so columns 1 to 4 are read. Widths 3 and 1 join to 4, the light
    // column takes 3, and the last bar starts at 107.
    Drawer(&canvas, std::vector<double>{1, 3}).drawLines(modules("0110110"), 1, 5, 100, 7, 4, 0);
    EXPECT_EQ(canvas.rectsText(), "100 7 4 4\n107 7 1 4\n");

    RecordingCanvas empty;
    // An empty range and a reversed one both draw nothing.
    Drawer(&empty, 1.0).drawLines(modules("111"), 2, 2, 0, 0, 1, 0);
    Drawer(&empty, 1.0).drawLines(modules("111"), 2, 1, 0, 0, 1, 0);
    EXPECT_TRUE(empty.rects.empty());
}

TEST(Drawer, WideAndNarrowElements)
{
    // Wide bar, narrow space, narrow bar closed after the loop.
    RecordingCanvas canvas;
    Drawer(&canvas, 1.0, 3.0).drawWideNarrowLines(modules("11010"), 0, 5, 1, 0, 0, 6, 0);
    EXPECT_EQ(canvas.rectsText(), "0 0 3 6\n4 0 1 6\n");

    // Narrow bar, wide space, wide bar, narrow space, and a last dark module
    // closed as a narrow bar.
    RecordingCanvas wide;
    Drawer(&wide, 1.0, 3.0).drawWideNarrowLines(modules("1001101"), 0, 7, 1, 0, 0, 6, 0);
    EXPECT_EQ(wide.rectsText(), "0 0 1 6\n4 0 3 6\n8 0 1 6\n");

    RecordingCanvas nothing;
    Drawer(&nothing, 1.0, 3.0).drawWideNarrowLines(modules("1"), 1, 1, 1, 0, 0, 6, 0);
    EXPECT_TRUE(nothing.rects.empty());
}
