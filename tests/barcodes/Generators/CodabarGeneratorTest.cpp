/*
 * Checks the Codabar generator from text to drawn bars. The main text is repaired, wrapped in a
 * start and a stop character and encoded by zint, and the resulting runs of modules are drawn as
 * narrow or wide elements with a selectable ratio. Expected symbols come from direct zint calls,
 * while a fixed text measurement and a recording canvas make the layout predictable.
 */
#include "barcodes/Generators/CodabarGenerator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/TextRules.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BarcodesLib;
using BarcodesTest::expectTextRules;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

CodabarGenerator withText(const std::string& text)
{
    CodabarGenerator generator;
    generator.setMainText(text);
    return generator;
}

// The text must already carry its start and stop characters, since nothing is added here.
BarcodeData zintCodabar(const std::string& text)
{
    return encodeSymbol({BARCODE_CODABAR, UNICODE_MODE}, text);
}

// A character is 2 mm wide at text size 10 and scales with the size, which gives 1.6 mm at size 8.
const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(CodabarGenerator, Defaults)
{
    const CodabarGenerator generator;
    EXPECT_EQ(generator.mainText(), "1234567890");
    // The symbol has "D" at both ends even though the start and stop characters are switched off.
    // The switch decides whether they appear in the shown text.
    EXPECT_EQ(generator.make().data, zintCodabar("D1234567890D").data);
    EXPECT_EQ(generator.simpleText(), "1234567890");
    EXPECT_EQ(generator.fixedMainText(), "1234567890");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_FALSE(generator.isEnabledStartStopCharacters());
    EXPECT_EQ(generator.ratio(), 5);
    // The ratio is stored as an index into the list of values: index 5 is 2.25 + 5 x 0.05 = 2.50.
    EXPECT_EQ(generator.ratioValue(), 2.5);
    EXPECT_EQ(generator.ratioValues(),
              "2.25,2.30,2.35,2.40,2.45,2.50,2.55,2.60,2.65,2.70,2.75,2.80,2.85,2.90,2.95,3.00");
    EXPECT_EQ(generator.getPrefCharacters(), "ABCD");
    EXPECT_EQ(generator.getSuffCharacters(), "ABCD");
    EXPECT_EQ(generator.getPref(), 3);
    EXPECT_EQ(generator.getSuff(), 3);
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_EQ(generator.lineHeight(), 5.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
    EXPECT_FALSE(generator.lightMarginIndicator());
}

TEST(CodabarGenerator, StartAndStopCharacters)
{
    CodabarGenerator generator;
    generator.setEnabledStartStopCharacters(true);
    // The indexes point into "ABCD", so 0 gives "A" and 1 gives "B".
    generator.setPref(0);
    generator.setSuff(1);
    EXPECT_EQ(generator.simpleText(), "A1234567890B");
    EXPECT_EQ(generator.fixedMainText(), "A1234567890B");
    EXPECT_EQ(generator.make().data, zintCodabar("A1234567890B").data);
    // They never enter the main text.
    generator.Fix();
    EXPECT_EQ(generator.mainText(), "1234567890");

    // Indexes outside "ABCD" are held within it.
    generator.setPref(-1);
    generator.setSuff(9);
    EXPECT_EQ(generator.getPref(), 0);
    EXPECT_EQ(generator.getSuff(), 3);
    EXPECT_EQ(generator.simpleText(), "A1234567890D");
}

TEST(CodabarGenerator, TextRules)
{
    CodabarGenerator generator;
    // Each case gives a text, its validation result and its repaired form. Refused characters are
    // dropped, and if nothing is left the text becomes "0". The escape \000 takes three octal
    // digits, so the "2" after it is a character of its own, and the explicit length of 3 keeps
    // the zero byte inside the string. With start and stop, 58 digits make the full 60 characters
    // and 59 make 61.
    expectTextRules(generator, {
                                   {"-$:/.+0", Validation::Ok, "-$:/.+0"},
                                   {"A12B", Validation::InvalidCharacter, "12"},
                                   {"xyz", Validation::InvalidCharacter, "0"},
                                   {"", Validation::BadLength, "0"},
                                   {std::string("1\0002", 3), Validation::InvalidCharacter, "12"},
                                   // Too long, and nothing is cut.
                                   {std::string(61, '5'), Validation::TooLong, std::string(61, '5')},
                                   {std::string(58, '5'), Validation::Ok, std::string(58, '5')},
                                   // zint takes 60 characters with start and stop.
                                   {std::string(59, '5'), Validation::TooLong, std::string(59, '5')},
                                   // The character check comes first.
                                   {std::string(61, '5') + "x", Validation::InvalidCharacter, std::string(61, '5')},
                               });

    // The empty text still encodes "D0D" and shows "0".
    const CodabarGenerator empty = withText("");
    EXPECT_EQ(empty.make().data, zintCodabar("D0D").data);
    EXPECT_EQ(empty.simpleText(), "0");
}

TEST(CodabarGenerator, DrawnWidthFollowsTheRatio)
{
    CodabarGenerator generator;
    BarcodeData row;
    row.data = {{true, false, false, true, true}};
    // Narrow, then the wide space and the wide bar.
    EXPECT_DOUBLE_EQ(generator.barcodeWidth(row), 0.254 + 2 * 2.5 * 0.254);
    row.data = {{true, false, true}};
    EXPECT_DOUBLE_EQ(generator.barcodeWidth(row), 3 * 0.254);
    row.data = {{true, true, true}};
    // A run of two or more modules counts as one wide element, so three dark modules are 2.5 line
    // widths, not 3.
    EXPECT_DOUBLE_EQ(generator.barcodeWidth(row), 2.5 * 0.254);
    EXPECT_EQ(generator.barcodeWidth(BarcodeData()), 0);

    // Indexes below 0 are held at 0 and those above 15 at 15, so each end of the list is tried
    // from inside and outside.
    for (int index : {-4, 0, 15, 99}) {
        generator.setRatio(index);
        const double ratio = index <= 0 ? 2.25 : 3.0;
        EXPECT_EQ(generator.ratio(), index <= 0 ? 0 : 15);
        EXPECT_DOUBLE_EQ(generator.ratioValue(), ratio);

        RecordingCanvas canvas;
        generator.draw(&canvas, &kMeasurement, {1, 2});
        // The start "D": two narrow bars, a wide space, a wide bar.
        ASSERT_GE(canvas.rects.size(), 3u);
        // Two narrow bars and the narrow space between them take three line widths from the left
        // edge at 1.
        EXPECT_DOUBLE_EQ(canvas.rects[1].x + canvas.rects[1].width, 1 + 3 * 0.254);
        EXPECT_DOUBLE_EQ(canvas.rects[2].x, 1 + 3 * 0.254 + ratio * 0.254);
        EXPECT_DOUBLE_EQ(canvas.rects[2].width, ratio * 0.254);
        const double drawn = canvas.rects.back().x + canvas.rects.back().width - canvas.rects.front().x;
        // The bars end where the calculated width says. The sums are added in a different order,
        // hence the tolerance.
        EXPECT_NEAR(drawn, generator.barcodeWidth(generator.make()), 1e-9);
        // Ten characters of 1.6 mm make a 16 mm text line, which is narrower than the bars and
        // does not widen the symbol.
        EXPECT_NEAR(generator.size(&kMeasurement).width, drawn, 1e-9);
    }
}

TEST(CodabarGenerator, DrawsUnderTheTextLineWithIndicators)
{
    CodabarGenerator generator = withText("12");
    generator.setLightMarginIndicator(true);
    generator.setWidthAdjustment(0.3);
    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {0, 0});
    // The two light margin indicators are recorded before the text line, so the text has index 2.
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[0].text, "<");
    EXPECT_EQ(canvas.texts[2].text, "12");
    // "<" is 1.6 mm wide at size 8: bars start 3.2 mm to the right.
    EXPECT_DOUBLE_EQ(canvas.rects.front().x, 3.2);
    for (const auto& rect : canvas.rects) {
        EXPECT_EQ(rect.height, 5);
        // The adjustment travels with the rectangle as a separate value and is not added to its
        // position here.
        EXPECT_EQ(rect.widthAdjustment, 0.3);
    }
}
