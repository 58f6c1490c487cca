/*
 * Compares the PDF417 generator's symbols with those zint gives for explicit options, and checks
 * the drawn rows. Automatic setup leaves columns and level to zint, while manual setup passes on
 * the chosen ones and falls back to automatic columns if they cannot hold the text. Text that
 * still cannot be encoded gives an empty drawing with a placeholder size. No text line is drawn,
 * so the tests pass a null measurement.
 */
#include "barcodes/Generators/PDF417Generator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::RecordingCanvas;

namespace {

// Here option1 is the error correction level and option2 the number of columns. The tests use it
// as the reference for make(), so the symbology and input mode have to agree with the generator's.
BarcodeData zintPDF417(const std::string& text, int option1, int option2)
{
    ZintOptions options{BARCODE_PDF417, DATA_MODE};
    options.option1 = option1;
    options.option2 = option2;
    return encodeSymbol(options, text);
}

} // namespace

TEST(PDF417Generator, Defaults)
{
    const PDF417Generator generator;
    EXPECT_EQ(generator.mainText(), "Sample Text");
    EXPECT_TRUE(generator.automaticSetup());
    EXPECT_EQ(generator.symbolWidth(), 103);
    EXPECT_EQ(generator.GetCols(), 0);
    EXPECT_EQ(generator.errorCorrection(), 0);
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    // zint's default level and its own choice of columns.
    EXPECT_EQ(generator.make().data, zintPDF417("Sample Text", -1, 0).data);

    const std::string columns = generator.GetColsValues();
    // Only the two ends of the list are compared: its first 28 characters and its last 21.
    EXPECT_EQ(columns.substr(0, 28), "1 column,2 columns,3 columns");
    EXPECT_EQ(columns.substr(columns.size() - 21), "19 columns,20 columns");
    // Each level doubles the words, 2 to the power of level + 1, so level 8 has 512.
    EXPECT_EQ(generator.errorCorrectionValues(),
              "2 words,4 words,8 words,16 words,32 words,64 words,128 words,256 words,512 words");
}

TEST(PDF417Generator, RowsAreThreeModulesHigh)
{
    PDF417Generator generator;
    // This text gives two columns, 17 x 2 + 69 = 103 modules. The symbol width is 103 too, so a
    // module is 1 wide and ten rows of three modules are 30 high.
    generator.setMainText(std::string(18, 'x'));
    const BarcodeData data = generator.make();
    ASSERT_EQ(data.rows, 10);
    ASSERT_EQ(data.width, 103);
    EXPECT_DOUBLE_EQ(generator.size(nullptr).width, 103);
    EXPECT_DOUBLE_EQ(generator.size(nullptr).height, 30);

    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {2, 3});
    ASSERT_FALSE(canvas.rects.empty());
    EXPECT_DOUBLE_EQ(canvas.rects.front().x, 2);
    EXPECT_DOUBLE_EQ(canvas.rects.front().y, 3);
    // The tenth row starts nine rows of 3 below the origin's 3.
    EXPECT_DOUBLE_EQ(canvas.rects.back().y, 3 + 9 * 3);
    for (const auto& rect : canvas.rects) {
        EXPECT_DOUBLE_EQ(rect.height, 3);
        EXPECT_EQ(rect.widthAdjustment, 0);
    }
}

TEST(PDF417Generator, FixedColumnsAndLevel)
{
    PDF417Generator generator;
    generator.setAutomaticSetup(false);
    // The column setting is an index from 0, so 19 asks for 20 columns and a width of 409 modules.
    // The level is passed on unchanged.
    generator.SetCols(19);
    generator.setErrorCorrection(8);
    // The last entries: 20 columns and level 8.
    EXPECT_EQ(generator.make().data, zintPDF417("Sample Text", 8, 20).data);
    EXPECT_EQ(generator.make().width, 17 * 20 + 69);

    generator.SetCols(25);
    EXPECT_EQ(generator.GetCols(), 19);
    generator.SetCols(-2);
    EXPECT_EQ(generator.GetCols(), 0);
    generator.setErrorCorrection(9);
    EXPECT_EQ(generator.errorCorrection(), 8);
    generator.setErrorCorrection(-1);
    EXPECT_EQ(generator.errorCorrection(), 0);
}

TEST(PDF417Generator, RefusedColumnsAreRetriedAutomatically)
{
    const std::string text(300, 'x');
    // One column cannot hold the text: zint warns and widens it itself.
    EXPECT_EQ(zintPDF417(text, 0, 1).result, ZINT_WARN_INVALID_OPTION);

    PDF417Generator generator;
    generator.setAutomaticSetup(false);
    // Index 0 asks for one column. The generator does not keep the symbol that came with a
    // warning: it encodes again with free columns at the same level 0, and the result is then 0.
    generator.SetCols(0);
    generator.setMainText(text);
    const BarcodeData data = generator.make();
    EXPECT_EQ(data.result, 0);
    EXPECT_EQ(data.data, zintPDF417(text, 0, 0).data);
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}

TEST(PDF417Generator, WhatCannotBeEncodedDrawsNothing)
{
    PDF417Generator generator;
    generator.setMainText("");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    EXPECT_EQ(generator.make().result, ZINT_ERROR_INVALID_DATA);
    // Without a symbol there is nothing to measure, so the size falls back to 10 by 10.
    EXPECT_DOUBLE_EQ(generator.size(nullptr).width, 10);
    EXPECT_DOUBLE_EQ(generator.size(nullptr).height, 10);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());

    // Too long even for the retry.
    generator.setAutomaticSetup(false);
    generator.setErrorCorrection(8);
    generator.setMainText(std::string(3000, 'x'));
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    EXPECT_DOUBLE_EQ(generator.size(nullptr).width, 10);
    // The canvas is the one used above, so it stays empty only if this second drawing adds nothing
    // either.
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
}
