/*
 * Checks the Aztec generator against symbols that zint encodes directly with known options. The
 * generator maps its list indexes to those options, encodes its text, and spreads the modules over
 * a fixed symbol width. The tests cover automatic and fixed sizes, text that does not fit, indexes
 * out of range, and the drawn geometry.
 */
#include "barcodes/Generators/AztecCodeGenerator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BarcodesLib;
using BarcodesTest::RecordingCanvas;

namespace {

// Encodes without the generator, so a wrong mapping from its settings to option1 or option2 shows
// up as different modules.
BarcodeData zintAztec(const std::string& text, int option1, int option2)
{
    ZintOptions options{BARCODE_AZTEC, DATA_MODE};
    options.option1 = option1;
    options.option2 = option2;
    return encodeSymbol(options, text);
}

// Counts commas plus one, so an empty list would count as one entry.
int countOf(const std::string& list)
{
    return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

} // namespace

TEST(AztecCodeGenerator, Defaults)
{
    const AztecCodeGenerator generator;
    EXPECT_EQ(generator.mainText(), "Sample Text");
    EXPECT_EQ(generator.fixedMainText(), "Sample Text");
    EXPECT_TRUE(generator.automaticSetup());
    EXPECT_EQ(generator.symbolWidth(), 42);
    EXPECT_EQ(generator.adjustSize(), 0);
    EXPECT_EQ(generator.errorCorrection(), 0);
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    // The first level, and zint chooses the size.
    EXPECT_EQ(generator.make().data, zintAztec("Sample Text", 1, 0).data);

    const std::string sizes = generator.adjustSizeValues();
    // With 36 sizes the valid indexes run from 0 to 35, which is the upper bound the clamping test
    // expects.
    EXPECT_EQ(countOf(sizes), 36);
    EXPECT_EQ(sizes.substr(0, 27), "15x15 Compact,19x19 Compact");
    EXPECT_EQ(sizes.substr(sizes.size() - 15), "147x147,151x151");
    EXPECT_EQ(generator.errorCorrectionValues(), "10% + 3 words,23% + 3 words,36% + 3 words,50% + 3 words");
}

TEST(AztecCodeGenerator, FixedSizeAndLevel)
{
    AztecCodeGenerator generator;
    generator.setAutomaticSetup(false);
    generator.setAdjustSize(0);
    generator.setErrorCorrection(3);
    // "15x15 Compact" at 50 %: zint's options 4 and 1.
    const BarcodeData fitting = generator.make();
    // Both list indexes start at 0 while the options start at 1: level index 3 becomes option1 =
    // 4, and size index 0 becomes option2 = 1.
    EXPECT_EQ(fitting.data, zintAztec("Sample Text", 4, 1).data);
    EXPECT_EQ(fitting.width, 15);

    // Sixteen letters no longer fit the fixed 15x15 symbol at this level, so encoding gives no
    // modules and drawing adds no rectangles.
    generator.setMainText(std::string(16, 'x'));
    EXPECT_TRUE(generator.make().data.empty());
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    EXPECT_TRUE(canvas.rects.empty());
    // The square stays, whatever the encoding.
    EXPECT_EQ(generator.size(nullptr).width, 42);
    EXPECT_EQ(generator.size(nullptr).height, 42);

    // Indexes are held within the lists.
    generator.setAdjustSize(99);
    EXPECT_EQ(generator.adjustSize(), 35);
    generator.setAdjustSize(-1);
    EXPECT_EQ(generator.adjustSize(), 0);
    generator.setErrorCorrection(4);
    EXPECT_EQ(generator.errorCorrection(), 3);
    generator.setErrorCorrection(-7);
    EXPECT_EQ(generator.errorCorrection(), 0);
}

TEST(AztecCodeGenerator, DrawsSquareModulesAcrossTheWidth)
{
    AztecCodeGenerator generator;
    generator.setSymbolWidth(30);
    const BarcodeData data = generator.make();
    // The symbol width is shared among the columns, so a module's side depends on the size zint
    // chose.
    const double module = 30.0 / data.width;
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {4, 5});
    // Without this stop, an empty drawing would pass the loop below unchecked.
    ASSERT_FALSE(canvas.rects.empty());
    for (const auto& rect : canvas.rects) {
        EXPECT_DOUBLE_EQ(rect.height, module);
        EXPECT_EQ(rect.widthAdjustment, 0);
        // The small tolerance absorbs rounding from adding up module widths that are not exact in
        // binary.
        EXPECT_LE(rect.x + rect.width, 4 + 30 + 1e-9);
        EXPECT_LE(rect.y + rect.height, 5 + data.rows * module + 1e-9);
    }

    // Empty text is a length error here, and nothing is drawn for it.
    generator.setMainText("");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    RecordingCanvas empty;
    generator.draw(&empty, nullptr, {});
    EXPECT_TRUE(empty.rects.empty());
}
