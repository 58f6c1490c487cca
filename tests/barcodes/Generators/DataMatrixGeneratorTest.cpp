/*
 * Sets up Data Matrix generators through their setters and compares three results: the code from
 * Validate, the module matrix from make, and the extent and rectangles from size and draw. Every
 * test has its own generator, so settings do not carry over. Size and draw get a null text
 * measurement, and drawing goes to a canvas that records the rectangles for comparison with the
 * matrix dimensions.
 */
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::RecordingCanvas;

TEST(DataMatrixGenerator, DefaultsGiveASquareSymbolTheWidthWide)
{
    const DataMatrixGenerator generator;
    EXPECT_EQ(generator.mainText(), "Sample Text");
    EXPECT_EQ(generator.fixedMainText(), "Sample Text");
    EXPECT_TRUE(generator.automaticSetup());
    EXPECT_TRUE(generator.squareSymbol());
    EXPECT_EQ(generator.adjustSize(), 0);
    EXPECT_EQ(generator.symbolWidth(), 10.0);
    EXPECT_EQ(generator.Validate(), Validation::Ok);

    const BarcodeData data = generator.make();
    // Stops the test on a mismatch, since one module size below is derived from the column count
    // and used for the row height too.
    ASSERT_EQ(data.width, data.rows);
    const Size size = generator.size(nullptr);
    EXPECT_DOUBLE_EQ(size.width, 10);
    EXPECT_DOUBLE_EQ(size.height, 10);

    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {3, 4});
    ASSERT_FALSE(canvas.rects.empty());
    const double module = 10.0 / data.width;
    for (const auto& rect : canvas.rects) {
        // The height must be exactly one module. The width is left open and bounded by the edges
        // alone, from 3 to 3 + 10 = 13, with slack for rounding.
        EXPECT_DOUBLE_EQ(rect.height, module);
        EXPECT_EQ(rect.widthAdjustment, 0);
        EXPECT_GE(rect.x, 3);
        EXPECT_LE(rect.x + rect.width, 13 + 1e-9);
    }
    EXPECT_EQ(canvas.badOnes, 0);
}

TEST(DataMatrixGenerator, SizeList)
{
    // Entries read rows x columns and their order matters: adjustSize is a position counted from
    // 0, so 0 picks 10x10 and 24 picks 8x18.
    EXPECT_EQ(DataMatrixGenerator().adjustSizeValues(),
              "10x10,12x12,14x14,16x16,18x18,20x20,22x22,24x24,26x26,32x32,36x36,40x40,44x44,48x48,52x52,64x64,"
              "72x72,80x80,88x88,96x96,104x104,120x120,132x132,144x144,8x18,8x32,12x26,12x36,16x36,16x48");
}

TEST(DataMatrixGenerator, FixedRectangularSize)
{
    DataMatrixGenerator generator;
    generator.setAutomaticSetup(false);
    generator.setAdjustSize(24);
    generator.setMainText("1234");
    generator.setSymbolWidth(9);
    const BarcodeData data = generator.make();
    EXPECT_EQ(data.width, 18);
    EXPECT_EQ(data.rows, 8);
    // A width of 9 over 18 columns makes modules of 0.5, and 8 rows of those are 4 high.
    const Size size = generator.size(nullptr);
    EXPECT_DOUBLE_EQ(size.width, 9);
    EXPECT_DOUBLE_EQ(size.height, 4);
}

TEST(DataMatrixGenerator, FixedSizeTooSmall)
{
    DataMatrixGenerator generator;
    generator.setAutomaticSetup(false);
    generator.setSymbolWidth(30);
    // adjustSize is still 0, the 10x10 symbol, which cannot hold the default text. The size then
    // falls back to 10 by 10 and ignores the symbol width of 30.
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    const Size size = generator.size(nullptr);
    EXPECT_EQ(size.width, 10);
    EXPECT_EQ(size.height, 10);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
}

TEST(DataMatrixGenerator, EmptyText)
{
    DataMatrixGenerator generator;
    generator.setMainText("");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    EXPECT_EQ(generator.make().result, 6);
    EXPECT_EQ(generator.size(nullptr).width, 10);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
}

TEST(DataMatrixGenerator, SquareOnlyOrAnySize)
{
    DataMatrixGenerator generator;
    generator.setMainText("12345678901234567890");
    EXPECT_EQ(generator.make().rows, generator.make().width);
    // Twenty digits pack in pairs into ten codewords, which 8x32 holds, so lifting the square
    // restriction changes the shape.
    generator.setSquareSymbol(false);
    EXPECT_EQ(generator.make().rows, 8);
    EXPECT_EQ(generator.make().width, 32);
}

TEST(DataMatrixGenerator, SymbolWidthOnlyScalesTheModules)
{
    DataMatrixGenerator generator;
    RecordingCanvas small;
    // Drawn from the zero origin, so positions scale by the same factor as widths; another origin
    // would break the comparison with 2 * x.
    generator.draw(&small, nullptr, {});
    const BarcodeData before = generator.make();
    generator.setSymbolWidth(20);
    EXPECT_EQ(generator.make().data, before.data);
    RecordingCanvas large;
    generator.draw(&large, nullptr, {});
    ASSERT_EQ(large.rects.size(), small.rects.size());
    for (std::size_t i = 0; i < large.rects.size(); ++i) {
        EXPECT_DOUBLE_EQ(large.rects[i].x, 2 * small.rects[i].x);
        EXPECT_DOUBLE_EQ(large.rects[i].width, 2 * small.rects[i].width);
    }
}
