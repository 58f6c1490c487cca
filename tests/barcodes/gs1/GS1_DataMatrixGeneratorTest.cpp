/*
 * Checks how the GS1 DataMatrix generator turns its settings into encoder options and a symbol of
 * fixed width. Automatic set-up, the size index and the square rule decide which symbol is
 * requested, and the results are held against direct encoder calls. The symbol width is then
 * divided by the module count to give the module size and the height. Failed encodings and the
 * empty list are covered last.
 */
#include "barcodes/gs1/GS1_DataMatrixGenerator.h"
#include "barcodes/Generators/DataMatrixSymbol.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::RecordingCanvas;

namespace {

// What zint makes of `text` in GS1 mode with the given size and shape options.
BarcodeData zintDataMatrix(const std::string& text, int sizeOption, int shapeOption)
{
    ZintOptions options{BARCODE_DATAMATRIX, GS1_MODE, 1, sizeOption, shapeOption};
    return encodeSymbol(options, text);
}

} // namespace

TEST(GS1_DataMatrixGenerator, Defaults)
{
    const GS1_DataMatrixGenerator generator;
    ASSERT_EQ(generator.gs1Items().size(), 1u);
    EXPECT_EQ(generator.gs1Items()[0].ai, "01");
    EXPECT_EQ(generator.gs1Items()[0].data, "98898765432106");
    EXPECT_TRUE(generator.automaticSetup());
    EXPECT_TRUE(generator.squareSymbol());
    EXPECT_EQ(generator.adjustSize(), 0);
    EXPECT_EQ(generator.symbolWidth(), 10.0);
    EXPECT_EQ(generator.adjustSizeValues(), dataMatrix::sizeValues());
    EXPECT_EQ(generator.encoderText(), "[01]98898765432106");
    EXPECT_EQ(generator.simpleText(), "(01)98898765432106");
    EXPECT_EQ(generator.Validate(), Validation::Ok);

    const BarcodeData data = generator.make();
    EXPECT_EQ(data.data, zintDataMatrix("[01]98898765432106", 0, DM_SQUARE).data);
    EXPECT_EQ(data.rows, data.width);

    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {3, 4});
    EXPECT_TRUE(canvas.texts.empty());
    ASSERT_FALSE(canvas.rects.empty());
    // Modules are square, so one size taken from the 10 mm width serves as the height of each
    // rectangle.
    const double module = 10.0 / data.width;
    for (const auto& rect : canvas.rects) {
        EXPECT_DOUBLE_EQ(rect.height, module);
        EXPECT_EQ(rect.widthAdjustment, 0);
        // The limits are the origin plus the 10 mm symbol: 3 + 10 across and 4 + 10 down.
        EXPECT_LE(rect.x + rect.width, 13 + 1e-9);
        EXPECT_LE(rect.y + rect.height, 14 + 1e-9);
    }
}

TEST(GS1_DataMatrixGenerator, SizeAndShapeOptions)
{
    GS1_DataMatrixGenerator generator;
    generator.setGS1Items({{0, "20", "12"}});
    const std::string text = "[20]12";

    // Index 24 is zint's size 25, 8 x 18, once automatic set-up is off.
    generator.setAdjustSize(24);
    // While automatic set-up is on, the chosen index is ignored and the encoder picks the size.
    EXPECT_EQ(generator.make().data, zintDataMatrix(text, 0, DM_SQUARE).data);
    generator.setAutomaticSetup(false);
    const BarcodeData fixed = generator.make();
    EXPECT_EQ(fixed.data, zintDataMatrix(text, 25, DM_SQUARE).data);
    EXPECT_EQ(fixed.rows, 8);
    EXPECT_EQ(fixed.width, 18);
    Size size = generator.size(nullptr);
    EXPECT_DOUBLE_EQ(size.width, 10);
    // The width stays at 10 mm and the height follows the modules: 10 / 18 * 8 is about 4.44 mm.
    EXPECT_DOUBLE_EQ(size.height, 10.0 / 18 * 8);

    generator.setAdjustSize(1);
    // Index 1 is zint's size 2, the 12 x 12 square, so width and height are equal again.
    EXPECT_EQ(generator.make().width, 12);
    size = generator.size(nullptr);
    EXPECT_DOUBLE_EQ(size.width, 10);
    EXPECT_DOUBLE_EQ(size.height, 10);

    // Without the square rule zint may pick a rectangle.
    GS1_DataMatrixGenerator rectangular;
    rectangular.setSquareSymbol(false);
    EXPECT_EQ(rectangular.make().data, zintDataMatrix("[01]98898765432106", 0, 0).data);
    EXPECT_NE(rectangular.make().rows, rectangular.make().width);
}

TEST(GS1_DataMatrixGenerator, AFailedEncodingIsTenMillimetresAndDrawsNothing)
{
    GS1_DataMatrixGenerator generator;
    // With automatic set-up off the default index 0 applies, which is zint's size 1, 10 x 10
    // modules and too small for the default element.
    generator.setAutomaticSetup(false);
    generator.setSymbolWidth(30);
    EXPECT_EQ(generator.makeError(), ZINT_ERROR_TOO_LONG);
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    const Size size = generator.size(nullptr);
    // The 30 mm set above does not count here; a symbol without modules falls back to 10 by 10 mm.
    EXPECT_EQ(size.width, 10);
    EXPECT_EQ(size.height, 10);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());

    generator.setGS1Items({});
    EXPECT_EQ(generator.makeError(), ZINT_ERROR_INVALID_DATA);
    // The encoder refuses an empty text, yet Validate() accepts an empty list because it does not
    // ask the encoder then.
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}
