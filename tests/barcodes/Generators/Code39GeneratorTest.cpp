/*
 * Checks the Code 39 generator from typed text to drawn bars. The text is upper-cased or kept for
 * the full ASCII set, stripped of refused characters, cut to a length counted in symbol units and
 * optionally given a check character before it is encoded. Exact module patterns, the repaired
 * text and recorded rectangles are compared. Validation and repair are tested side by side because
 * they do not use the same limit.
 */
#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// The character set is chosen before the text, and both the repair and the length count depend on
// it.
Code39Generator withText(const std::string& text, bool fullASCII = false)
{
    Code39Generator generator;
    generator.setFullASCII(fullASCII);
    generator.setMainText(text);
    return generator;
}

// Ends each row with a line break, so the number of rows is part of the comparison.
std::string pattern(const BarcodeData& data)
{
    std::string modules;
    for (const auto& row : data.data) {
        for (bool dark : row)
            modules += dark ? '1' : '0';
        modules += '\n';
    }
    return modules;
}

const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(Code39Generator, Defaults)
{
    Code39Generator generator;
    EXPECT_EQ(generator.mainText(), "barcode");
    // The stored text keeps its lower case; upper-casing happens when the repaired text is asked
    // for.
    EXPECT_EQ(generator.fixedMainText(), "BARCODE");
    EXPECT_EQ(generator.simpleText(), "*BARCODE*");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_TRUE(generator.isEnabledStartStopCharacters());
    EXPECT_FALSE(generator.addCheckDigit());
    EXPECT_FALSE(generator.fullASCII());
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_TRUE(generator.autoBarHeight());
    EXPECT_EQ(generator.lineHeight(), 8.799);
    EXPECT_TRUE(generator.showHumanReadableText());
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
    generator.setAutoHumanReadableTextSize(false);
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
    EXPECT_TRUE(generator.simpleTextBelow());
    EXPECT_EQ(generator.simpleTextDistance(), 1.0);
    EXPECT_EQ(generator.widthAdjustment(), 0.0);
}

TEST(Code39Generator, CheckCharacter)
{
    Code39Generator generator = withText("CODE39");
    generator.setAddCheckDigit(true);
    // 12 + 24 + 13 + 14 + 3 + 9 = 75, 75 mod 43 = 32: "W".
    EXPECT_EQ(generator.fixedMainText(), "CODE39W");
    // crc returns the check character itself, not its value.
    EXPECT_EQ(generator.crc("CODE39"), 'W');
    // Characters outside the table count 0.
    EXPECT_EQ(generator.crc("a!"), '0');

    // Every Fix stores the text with one more check character.
    generator.Fix();
    EXPECT_EQ(generator.mainText(), "CODE39W");
    generator.Fix();
    // The stored "W" now counts as data: 75 + 32 = 107, and 107 mod 43 = 21, which is "L". Calling
    // Fix twice is therefore not the same as calling it once.
    EXPECT_EQ(generator.mainText(), "CODE39WL");

    generator.setMainText("");
    // An empty text has the sum 0, so its check character is "0" and the symbol is no longer
    // empty.
    EXPECT_EQ(generator.fixedMainText(), "0");
    EXPECT_EQ(generator.simpleText(), "*0*");
}

TEST(Code39Generator, RefusedCharactersInBothSets)
{
    const Code39Generator basic = withText("a=b");
    EXPECT_EQ(basic.Validate(), Validation::InvalidCharacter);
    EXPECT_EQ(basic.fixedMainText(), "AB");
    // Lower case is upper-cased, not refused.
    EXPECT_EQ(withText("abc").Validate(), Validation::Ok);

    const Code39Generator full = withText("a=b", true);
    EXPECT_EQ(full.Validate(), Validation::InvalidCharacter);
    EXPECT_EQ(full.fixedMainText(), "ab");

    // The explicit length fixes the count at 11 characters. Both sets refuse all of them.
    for (char c : std::string("=[\\]^_@\x7f\x80\xff\t", 11)) {
        EXPECT_TRUE(withText("", true).isBadChar(c)) << int(c);
        EXPECT_TRUE(withText("").isBadChar(c)) << int(c);
    }
    for (char c : std::string("!\"#&'()*,:;<>?`{|}~az")) {
        EXPECT_FALSE(withText("", true).isBadChar(c)) << c;
        // Lower case letters are refused here although "abc" validates, because Validate judges
        // the upper-cased text while isBadChar looks at the raw character.
        EXPECT_TRUE(withText("").isBadChar(c)) << c;
    }
    EXPECT_TRUE(withText("").isBadChar('\0'));
}

TEST(Code39Generator, LengthUnits)
{
    // 38 "$" are 76 units in the basic set: too long, cut to 36 (72 units).
    const Code39Generator dollars = withText(std::string(38, '$'));
    // "$" costs two units in the basic set even though it is a single character there.
    EXPECT_EQ(dollars.Validate(), Validation::TooLong);
    // A 37th "$" would need 74 units, one more than the 73 the repair keeps.
    EXPECT_EQ(dollars.fixedMainText(), std::string(36, '$'));

    // 74 digits pass the length check; the repair keeps 73.
    const Code39Generator digits = withText(std::string(74, '7'));
    EXPECT_EQ(digits.Validate(), Validation::Ok);
    EXPECT_EQ(digits.fixedMainText(), std::string(73, '7'));

    const Code39Generator lower = withText(std::string(40, 'a'), true);
    // In the full set a lower case letter takes a shift symbol and a letter, hence two units. In
    // the basic set it is upper-cased and takes one.
    EXPECT_EQ(lower.sizeOfChar('a'), 2);
    EXPECT_EQ(withText("").sizeOfChar('a'), 1);
    EXPECT_EQ(lower.Validate(), Validation::TooLong);
    // Forty letters are 80 units; 36 of them use 72, and one more would pass 73.
    EXPECT_EQ(lower.fixedMainText(), std::string(36, 'a'));

    // The limit counts the text as typed, refused characters included.
    EXPECT_EQ(withText(std::string(70, '7') + "===" + "123").fixedMainText(), std::string(70, '7') + "1");
}

TEST(Code39Generator, TextLineWithoutStartStopOrText)
{
    Code39Generator generator = withText("=");
    EXPECT_EQ(generator.fixedMainText(), "");
    // With nothing left to show, the asterisks are left out as well, so the line is empty and not
    // "**".
    EXPECT_EQ(generator.simpleText(), "");
    generator.setMainText("abc");
    generator.setEnabledStartStopCharacters(false);
    EXPECT_EQ(generator.simpleText(), "ABC");
}

TEST(Code39Generator, DrawsItsBarsUnderTheTextLineSetUp)
{
    Code39Generator generator = withText("a");
    generator.setWidthAdjustment(0.5);
    generator.setAutoBarHeight(false);
    generator.setBarHeight(20);
    // "*A*" is 38 modules; the line "*A*" is 3 x 2 x 0.8 mm.
    const Size size = generator.size(&kMeasurement);
    // The text line is 4.8 mm wide and the bars 9.652 mm, so the bars set the width.
    EXPECT_DOUBLE_EQ(size.width, 38 * 0.254);
    EXPECT_DOUBLE_EQ(size.height, 20 + 1 + 3);
    // Each symbol has 12 modules and is followed by a one-module gap except at the end: 3 x 12 + 2
    // = 38.
    EXPECT_EQ(pattern(generator.make()), "10010110110101101010010110100101101101\n");

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {5, 7});
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "*A*");
    // The text starts below the bars: top 7, bar height 20 and a gap of 1 give 28.
    EXPECT_DOUBLE_EQ(canvas.texts[0].position.y, 7 + 20 + 1);
    // Each of the three symbols has five bars.
    ASSERT_EQ(canvas.rects.size(), 15u);
    EXPECT_DOUBLE_EQ(canvas.rects[0].x, 5);
    EXPECT_DOUBLE_EQ(canvas.rects[0].y, 7);
    EXPECT_DOUBLE_EQ(canvas.rects[0].width, 0.254);
    EXPECT_DOUBLE_EQ(canvas.rects[0].height, 20);
    EXPECT_DOUBLE_EQ(canvas.rects.back().x + canvas.rects.back().width, 5 + 38 * 0.254);
    for (const auto& rect : canvas.rects)
        EXPECT_EQ(rect.widthAdjustment, 0.5);
}

TEST(Code39Generator, EmptyTextDrawsTheEmptySymbol)
{
    Code39Generator generator = withText("");
    generator.setShowHumanReadableText(false);
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    const BarcodeData data = generator.make();
    // The result reports the failure, yet the data still holds a drawable row. Callers cannot take
    // the presence of modules as a sign of valid text.
    EXPECT_NE(data.result, 0);
    // Only the start and stop asterisks remain: 12 + 1 + 12 = 25 modules with ten bars.
    EXPECT_EQ(data.width, 25);
    EXPECT_EQ(data.rows, 1);
    EXPECT_EQ(pattern(data), "1001011011010100101101101\n");
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, 25 * 0.254);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {});
    EXPECT_EQ(canvas.rects.size(), 10u);

    // A text of refused characters only repairs to the same empty symbol.
    EXPECT_EQ(pattern(withText("[]").make()), pattern(data));
}

TEST(Code39Generator, FullASCIIUsesTheExtendedSymbology)
{
    // "a" is "+A" in the extended set.
    EXPECT_EQ(withText("a", true).make().width, 51);
    EXPECT_EQ(withText("a").make().width, 38);
}
