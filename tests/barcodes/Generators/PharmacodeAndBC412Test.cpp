/*
 * Checks two linear codes with different text rules: Pharmacode takes a number from 3 to 131070,
 * BC412 takes 7 to 18 characters. For both, a table pairs each input with its validation code and
 * its repaired text. The drawing tests then compare the recorded bars with the module width and
 * with the module count from make(), and check the text line.
 */
#include "barcodes/Generators/BC412Generator.h"
#include "barcodes/Generators/PharmacodeGenerator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BarcodesLib;
using BarcodesTest::expectTextRules;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// Dividing lengths leaves small rounding errors, so the quotient only has to be within 1e-9 of a
// whole number: 1.5 / 0.5 passes, 1.25 / 0.5 does not.
bool isWholeMultiple(double length, double unit)
{
    return std::abs(length / unit - std::round(length / unit)) < 1e-9;
}

const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(PharmacodeGenerator, Defaults)
{
    const PharmacodeGenerator generator;
    EXPECT_EQ(generator.mainText(), "123456");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.lineWidth(), 0.5);
    EXPECT_EQ(generator.lineHeight(), 8.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
    EXPECT_EQ(generator.make().data, encodeSymbol({BARCODE_PHARMA, UNICODE_MODE}, "123456").data);
}

TEST(PharmacodeGenerator, NumberRules)
{
    PharmacodeGenerator generator;
    // The value is limited, not the number of digits: 2 is raised to 3, 131071 is lowered to
    // 131070, and 000123 is valid but loses its zeros. Thirty nines do not fit an ordinary integer
    // and must still end at the upper limit. Other characters are reported first and dropped by
    // the repair, so -5 becomes 5.
    expectTextRules(generator, {
                                   {"", Validation::BadLength, "3"},
                                   {"2", Validation::BadLength, "3"},
                                   {"3", Validation::Ok, "3"},
                                   {"131070", Validation::Ok, "131070"},
                                   {"131071", Validation::TooLong, "131070"},
                                   {std::string(30, '9'), Validation::TooLong, "131070"},
                                   {"000123", Validation::Ok, "123"},
                                   {"12a3", Validation::InvalidCharacter, "123"},
                                   {"-5", Validation::InvalidCharacter, "5"},
                                   {" 7", Validation::InvalidCharacter, "7"},
                               });
}

TEST(PharmacodeGenerator, BarsAreWholeModules)
{
    PharmacodeGenerator generator;
    // The height is set by hand below, so the automatic height is switched off first.
    generator.setAutoBarHeight(false);
    for (double height : {3.3, 17.25}) {
        generator.setBarHeight(height);
        RecordingCanvas canvas;
        generator.draw(&canvas, &kMeasurement, {1.25, 2});
        ASSERT_FALSE(canvas.rects.empty());
        for (const auto& rect : canvas.rects) {
            // Offsets are taken from the first bar because the origin of 1.25 is itself not a
            // multiple of the 0.5 module.
            EXPECT_TRUE(isWholeMultiple(rect.x - canvas.rects.front().x, 0.5)) << rect.x;
            EXPECT_TRUE(isWholeMultiple(rect.width, 0.5)) << rect.width;
            EXPECT_DOUBLE_EQ(rect.height, height);
        }
        ASSERT_EQ(canvas.texts.size(), 1u);
        EXPECT_EQ(canvas.texts[0].text, "123456");
        EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, 0.5 * generator.make().width);
        // The gap of 1 and the text's 3 come on top of the bars: 3.3 gives 7.3 and 17.25 gives
        // 21.25.
        EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, height + 1 + 3);
    }
}

TEST(BC412Generator, Defaults)
{
    const BC412Generator generator;
    EXPECT_EQ(generator.mainText(), "12345678");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.lineWidth(), 0.111);
    EXPECT_EQ(generator.lineHeight(), 2.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 4);
    // This code is compared in data mode, unlike Pharmacode above, which uses Unicode mode.
    EXPECT_EQ(generator.make().data, encodeSymbol({BARCODE_BC412, DATA_MODE}, "12345678").data);
}

TEST(BC412Generator, TextRules)
{
    BC412Generator generator;
    // Repair turns letters into capitals, drops blanks, dashes and bytes outside ASCII, fills up
    // in front with zeros to seven characters and cuts after eighteen. So abc becomes 0000ABC, and
    // an empty text seven zeros. Small letters are repaired but do not validate as typed, and a
    // wrong character is reported before a wrong length. The letter O is not accepted. The byte
    // \xe9 is negative where char is signed, so character functions need it as unsigned.
    expectTextRules(generator, {
                                   {"", Validation::BadLength, "0000000"},
                                   {"abc", Validation::InvalidCharacter, "0000ABC"},
                                   {"OO1", Validation::InvalidCharacter, "0000001"},
                                   {"ABCDEFGHIJ12345678", Validation::Ok, "ABCDEFGHIJ12345678"},
                                   {"ABCDEFGHIJ1234567890", Validation::TooLong, "ABCDEFGHIJ12345678"},
                                   {"123 4567", Validation::InvalidCharacter, "1234567"},
                                   {"12-345", Validation::InvalidCharacter, "0012345"},
                                   {"123456", Validation::BadLength, "0123456"},
                                   {"abcdefg\xe9", Validation::InvalidCharacter, "ABCDEFG"},
                               });
}

TEST(BC412Generator, DrawsItsModulesUnderTheText)
{
    BC412Generator generator;
    // The adjustment is recorded beside each rectangle and not added to its width. Otherwise the
    // right edge checked below would no longer be at the module count times 0.111.
    generator.setWidthAdjustment(0.2);
    const BarcodeData data = generator.make();
    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {0, 0});
    ASSERT_FALSE(canvas.rects.empty());
    // The drawing starts at 0, so the right edge of the last bar is also the full width of the
    // symbol.
    EXPECT_DOUBLE_EQ(canvas.rects.back().x + canvas.rects.back().width, 0.111 * data.width);
    for (const auto& rect : canvas.rects) {
        EXPECT_DOUBLE_EQ(rect.height, 2);
        EXPECT_EQ(rect.widthAdjustment, 0.2);
    }
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "12345678");
}
