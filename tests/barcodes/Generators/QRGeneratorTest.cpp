/*
 * Pins the QR generator's defaults, limits, size, drawing and the light square it can reserve in
 * the middle of the symbol. Most tests set options and compare the module matrix or width that
 * make() returns; a few draw on a RecordingCanvas. Tests that depend on a certain version or level
 * go through fixedVersion, because automatic setup ignores both settings. expectClearedSquare
 * encodes the same text with the reservation off and on and compares the two results module by
 * module.
 */
#include "barcodes/Generators/QRGenerator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::RecordingCanvas;

namespace {

// The size setting is an index from 0, so version 2 is passed on as 1 and gives 17 + 4 * 2 = 25
// modules a side. The level index runs from 0 for L to 3 for H.
QRGenerator fixedVersion(int version, int levelIndex, const std::string& text)
{
    QRGenerator generator;
    generator.setAutomaticSetup(false);
    generator.setAdjustSize(version - 1);
    generator.setErrorCorrection(levelIndex);
    generator.setMainText(text);
    return generator;
}

// The reserved symbol is the plain one with exactly the square first..last
// (rows and columns) made light.
void expectClearedSquare(QRGenerator generator, int first, int last)
{
    // The generator is a copy, so switching the reservation here leaves the caller's setting
    // alone.
    generator.setReserveEmptySpace(false);
    const BarcodeData plain = generator.make();
    generator.setReserveEmptySpace(true);
    const BarcodeData reserved = generator.make();
    // Stops the loops from indexing rows the reserved result lacks. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(reserved.data.size(), plain.data.size());
    int darkInside = 0;
    for (int row = 0; row < plain.rows; ++row) {
        for (int column = 0; column < plain.width; ++column) {
            const bool inside = row >= first && row <= last && column >= first && column <= last;
            darkInside += inside && plain.data[row][column];
            EXPECT_EQ(reserved.data[row][column], inside ? false : bool(plain.data[row][column]))
                << "row " << row << " column " << column;
        }
    }
    // Dark modules on each edge of the square show where it lies.
    for (int edge : {first, last}) {
        // If the row and column at an edge were light in the plain symbol, a smaller cleared
        // square would give the same data and wrong bounds would pass.
        bool darkOnEdge = false;
        for (int i = first; i <= last; ++i)
            darkOnEdge = darkOnEdge || plain.data[edge][i] || plain.data[i][edge];
        EXPECT_TRUE(darkOnEdge) << "edge " << edge;
    }
    EXPECT_GT(darkInside, 0);
}

} // namespace

TEST(QRGenerator, Defaults)
{
    const QRGenerator generator;
    EXPECT_EQ(generator.mainText(), "Sample Text");
    EXPECT_EQ(generator.fixedMainText(), "Sample Text");
    EXPECT_TRUE(generator.automaticSetup());
    EXPECT_EQ(generator.errorCorrection(), 0);
    EXPECT_EQ(generator.adjustSize(), 0);
    EXPECT_EQ(generator.bitMaskIndex(), 0);
    EXPECT_EQ(generator.reduceEmptySpace(), 4);
    EXPECT_FALSE(generator.reserveEmptySpace());
    EXPECT_TRUE(generator.centerEmptySpace());
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.errorCorrectionValues(), "~20% (Level L),~37% (Level M),~55% (Level Q),~65% (Level H)");
    EXPECT_EQ(generator.bitMaskValues(), "Auto,1,2,3,4,5,6,7,8");
    const std::string sizes = generator.adjustSizeValues();
    // One entry per version, from 21 to 17 + 4 * 40 = 177 modules a side.
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), ',') + 1, 40);
    EXPECT_EQ(sizes.substr(0, 12), "21x21,25x25,");
    EXPECT_EQ(sizes.substr(sizes.size() - 15), "173x173,177x177");
}

TEST(QRGenerator, SizeIsTheSymbolWidthWhateverTheText)
{
    QRGenerator generator;
    EXPECT_EQ(generator.size(nullptr).width, 42);
    EXPECT_EQ(generator.size(nullptr).height, 42);
    // No QR symbol holds 5000 bytes, so the size must come from the width setting and not from an
    // encoded symbol.
    generator.setMainText(std::string(5000, 'x'));
    generator.setSymbolWidth(30);
    EXPECT_EQ(generator.size(nullptr).width, 30);
    EXPECT_EQ(generator.size(nullptr).height, 30);
}

TEST(QRGenerator, DrawsTheModulesAcrossTheWidth)
{
    QRGenerator generator = fixedVersion(1, 0, "abc");
    // Version 1 has 21 modules a side, so a module is exactly 1 wide and the coordinates stay
    // whole numbers.
    generator.setSymbolWidth(21);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {10, 20});
    ASSERT_FALSE(canvas.rects.empty());
    // The top-left finder pattern: a 7-module bar, then the row below it.
    EXPECT_EQ(canvas.rectsText().substr(0, 9), "10 20 7 1");
    for (const auto& rect : canvas.rects) {
        EXPECT_EQ(rect.height, 1);
        EXPECT_EQ(rect.widthAdjustment, 0);
    }
}

TEST(QRGenerator, AutomaticSetupIgnoresLevelAndVersion)
{
    QRGenerator automatic;
    QRGenerator tuned;
    tuned.setErrorCorrection(3);
    tuned.setAdjustSize(9);
    EXPECT_EQ(tuned.make().data, automatic.make().data);
    tuned.setAutomaticSetup(false);
    // Size index 9 is version 10: 17 + 4 * 10 = 57 modules. It takes effect only now that
    // automatic setup is off.
    EXPECT_EQ(tuned.make().width, 57);
}

TEST(QRGenerator, MaskChoice)
{
    QRGenerator generator = fixedVersion(2, 1, "MASKS");
    generator.setBitMaskIndex(1);
    const BarcodeData first = generator.make();
    generator.setBitMaskIndex(2);
    EXPECT_NE(generator.make().data, first.data);

    // Values outside the list are clamped to its ends, 0 (Auto) and 8; the reduction below is held
    // at 0 or more.
    generator.setBitMaskIndex(12);
    EXPECT_EQ(generator.bitMaskIndex(), 8);
    generator.setBitMaskIndex(-1);
    EXPECT_EQ(generator.bitMaskIndex(), 0);
    generator.setReduceEmptySpace(-5);
    EXPECT_EQ(generator.reduceEmptySpace(), 0);
}

TEST(QRGenerator, CentreSpaceOfVersionTwoLevelM)
{
    QRGenerator generator = fixedVersion(2, 1, "CENTRE SPACE 25");
    generator.setReduceEmptySpace(0);
    ASSERT_EQ(generator.make().width, 25);
    // Nine modules, with 8 left on either side of the 25.
    expectClearedSquare(generator, 8, 16);
    generator.setCenterEmptySpace(false);
    // Without centring the square is 8 modules wide and cannot lie evenly: 9 modules remain before
    // it and 8 after it.
    expectClearedSquare(generator, 9, 16);
    generator.setCenterEmptySpace(true);
    // A reduction of 1 takes one module off each side, so 8 to 16 becomes 9 to 15.
    generator.setReduceEmptySpace(1);
    expectClearedSquare(generator, 9, 15);
}

TEST(QRGenerator, CentreSpaceTooSmallIsNotCleared)
{
    // Version 1, level L, the default reduction: 4 - 8 + 1 modules.
    QRGenerator generator = fixedVersion(1, 0, "abc");
    const BarcodeData plain = generator.make();
    // The sum above is -3, so the reservation must leave the symbol as it is.
    generator.setReserveEmptySpace(true);
    EXPECT_EQ(generator.make().data, plain.data);
}

TEST(QRGenerator, AutomaticSetupSizesTheSpaceForLevelL)
{
    // Version 2 chosen by zint: 20 % gives a 5-module square from 10 to 14.
    QRGenerator generator;
    generator.setErrorCorrection(3);
    generator.setReduceEmptySpace(0);
    // These 36 alphanumeric characters exceed the 25 of version 1 at level L and fit the 47 of
    // version 2. Level H would need a larger version, so a width of 25 also shows that the level
    // set above is ignored.
    generator.setMainText("TWENTY PERCENT OF A VERSION 2 SYMBOL");
    ASSERT_EQ(generator.make().width, 25);
    expectClearedSquare(generator, 10, 14);
}

TEST(QRGenerator, ForcedVersionTooSmall)
{
    // Version 1 at level H holds 10 alphanumeric characters. The forced version is not raised to
    // fit: validation reports the text as too long, nothing is drawn, and the size still answers
    // the set width.
    const QRGenerator generator = fixedVersion(1, 3, "THIS TEXT DOES NOT FIT INTO VERSION ONE");
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
    EXPECT_EQ(generator.size(nullptr).width, 42);
}

TEST(QRGenerator, EmptyText)
{
    QRGenerator generator;
    generator.setMainText("");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    EXPECT_NE(generator.make().result, 0);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
}
