/*
 * Checks how a shipping number is validated, repaired and grouped for printing, and how its bars,
 * bearer bars and text line add up to the drawn size. Thirteen digits are completed with a check
 * digit, and the text line may be grouped while the repaired number stays plain. The size tests
 * work out widths from counts of wide and narrow elements, and the drawing test then relies on the
 * order of the rectangles: border first, bars after it.
 */
#include "barcodes/Generators/ITF14Generator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

ITF14Generator withText(const std::string& text)
{
    ITF14Generator generator;
    generator.setMainText(text);
    return generator;
}

// Characters are 2 wide at size 10 and scale with the size, while the line height is 3 at the size
// used here, so expected sizes can be worked out by hand.
const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(ITF14Generator, Defaults)
{
    const ITF14Generator generator;
    // The last digit is the check digit. The first thirteen, weighted 3 and 1 in turn, give 87 +
    // 22 = 109, and 1 brings that to 110.
    EXPECT_EQ(generator.mainText(), "12345678901231");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.borderType(), ITF14Generator::BorderBind);
    EXPECT_EQ(generator.borderTypeValues(), "None,Bind,Box");
    EXPECT_EQ(generator.borderWidth(), 4.8);
    EXPECT_EQ(generator.hrtFormat(), ITF14Generator::HrtNoSeparators);
    EXPECT_EQ(generator.hrtFormats(), "No Separators,Spaces,Dashes");
    EXPECT_EQ(generator.ratio(), 5);
    // The ratio setting is an index, not the ratio itself: 2.25 + 5 x 0.05 = 2.5.
    EXPECT_DOUBLE_EQ(generator.ratioValue(), 2.5);
    EXPECT_EQ(generator.ratioValues(),
              "2.25,2.30,2.35,2.40,2.45,2.50,2.55,2.60,2.65,2.70,2.75,2.80,2.85,2.90,2.95,3.00");
    EXPECT_EQ(generator.lineWidth(), 1.02);
    EXPECT_EQ(generator.lineHeight(), 32.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 28);
    EXPECT_EQ(generator.getSideSpace(), 10.16);
}

TEST(ITF14Generator, ValidationOrder)
{
    struct Case
    {
        std::string text;
        int validation;
    };
    // Thirteen digits pass as a number without its check digit, fourteen only if the last one is
    // right. Fewer are BadLength and more are TooLong.
    const std::vector<Case> cases{
        {"12345678901231", Validation::Ok},
        {"12345678901232", Validation::WrongCheckDigit},
        {"1234567890123", Validation::Ok},
        {"123456789012", Validation::BadLength},
        {"", Validation::BadLength},
        {"123456789012312", Validation::TooLong},
        // A letter counts before any length rule.
        {"1234567890123x", Validation::InvalidCharacter},
        {"x", Validation::InvalidCharacter},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withText(c.text).Validate(), c.validation) << c.text;
}

TEST(ITF14Generator, RepairAndTextLine)
{
    // Short numbers are filled behind with zeros to thirteen digits before the check digit is
    // worked out: 1x3 + 2 + 3x3 = 14, so 6 follows.
    ITF14Generator generator = withText("123");
    EXPECT_EQ(generator.fixedMainText(), "12300000000006");
    EXPECT_EQ(generator.fixedText(), "12300000000006");
    EXPECT_EQ(withText("a1-2 3").fixedMainText(), "12300000000006");
    // The check digit in the text is replaced by the right one.
    EXPECT_EQ(withText("12345678901239").fixedMainText(), "12345678901231");
    // Twenty digits are cut to thirteen. Seven of the sevens count three times and six once, 147 +
    // 42 = 189, so the check digit is 1.
    EXPECT_EQ(withText(std::string(20, '7')).fixedMainText(), std::string(13, '7') + "1");
    generator.Fix();
    EXPECT_EQ(generator.mainText(), "12300000000006");

    ITF14Generator grouped;
    EXPECT_EQ(grouped.simpleText(), "12345678901231");
    grouped.setHrtFormat(ITF14Generator::HrtSpaces);
    EXPECT_EQ(grouped.simpleText(), "1 23 45678 90123 1");
    grouped.setHrtFormat(ITF14Generator::HrtDashes);
    EXPECT_EQ(grouped.simpleText(), "1-23-45678-90123-1");
    EXPECT_EQ(grouped.fixedMainText(), "12345678901231");
}

TEST(ITF14Generator, SettingsAreClamped)
{
    ITF14Generator generator;
    // Zero is raised to 0.01, so a border that is switched on keeps some thickness.
    generator.setBorderWidth(0);
    EXPECT_EQ(generator.borderWidth(), 0.01);
    generator.setBorderWidth(25);
    EXPECT_EQ(generator.borderWidth(), 10);
    generator.setBorderType(7);
    EXPECT_EQ(generator.borderType(), 2);
    generator.setBorderType(-1);
    EXPECT_EQ(generator.borderType(), 0);
    generator.setHrtFormat(-1);
    EXPECT_EQ(generator.hrtFormat(), 0);
    generator.setHrtFormat(3);
    EXPECT_EQ(generator.hrtFormat(), 2);
    // The list has sixteen ratios, so 15 is the highest index.
    generator.setRatio(16);
    EXPECT_EQ(generator.ratio(), 15);
    generator.setRatio(-2);
    EXPECT_EQ(generator.ratio(), 0);
}

TEST(ITF14Generator, SymbolSizeForEachBorderType)
{
    struct Case
    {
        int borderType;
        double width;
        double height;
    };
    // At ratio 2.5 the bars take 29 x 2.5 x 1.02 + 48 x 1.02 = 122.91, and a side space of 10.16
    // on both sides makes 143.23. Bind adds 4.8 above and below, so 32 becomes 41.6. Box adds 4.8
    // at the left and right as well, giving 152.83.
    for (const Case& c : {Case{ITF14Generator::BorderBind, 143.23, 41.6}, Case{ITF14Generator::BorderBox, 152.83, 41.6},
                          Case{ITF14Generator::BorderNone, 143.23, 32}}) {
        ITF14Generator generator;
        generator.setBorderType(c.borderType);
        const Size symbol = generator.barcodeSize();
        EXPECT_NEAR(symbol.width, c.width, 1e-9) << c.borderType;
        EXPECT_NEAR(symbol.height, c.height, 1e-9) << c.borderType;
        // The text line "12345678901231" at size 28 is 14 x 2 x 2.8 mm wide.
        const Size size = generator.size(&kMeasurement);
        // The text line is 78.4 wide, less than any of these symbols, so it adds only to the
        // height: a gap of 1 and its own 3.
        EXPECT_DOUBLE_EQ(size.width, symbol.width);
        EXPECT_DOUBLE_EQ(size.height, symbol.height + 1 + 3);
    }
}

TEST(ITF14Generator, DrawsBearerBarsAroundTheBars)
{
    ITF14Generator generator;
    generator.setBorderType(ITF14Generator::BorderBox);
    generator.setBorderWidth(2);
    // The adjustment travels with each rectangle to the canvas, bearer bars included. The
    // positions and widths expected below are the nominal ones.
    generator.setWidthAdjustment(0.1);
    generator.setRatio(0);
    const BarcodeData data = generator.make();
    // The encoder gets thirteen digits and adds the check digit itself; passing fourteen would not
    // match this.
    EXPECT_EQ(data.data, encodeSymbol({BARCODE_ITF14, UNICODE_MODE}, "1234567890123").data);
    const Size symbol = generator.barcodeSize();
    // Seven digit pairs have 4 wide and 6 narrow elements each, the start has 4 narrow, and the
    // stop 1 wide and 2 narrow. That makes 29 wide and 48 narrow, with wide ones 2.25 modules at
    // ratio 0.
    const double bars = 2.25 * 29 * 1.02 + 48 * 1.02;
    EXPECT_NEAR(symbol.width, bars + 2 * 2 + 2 * 10.16, 1e-9);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {5, 7});
    ASSERT_GT(canvas.rects.size(), 4u);
    const auto& r = canvas.rects;
    // Top and bottom bearer bars across the whole width, then the sides.
    EXPECT_DOUBLE_EQ(r[0].x, 5);
    EXPECT_DOUBLE_EQ(r[0].y, 7);
    EXPECT_DOUBLE_EQ(r[0].width, symbol.width);
    EXPECT_DOUBLE_EQ(r[0].height, 2);
    EXPECT_DOUBLE_EQ(r[1].y, 7 + 2 + 32);
    EXPECT_DOUBLE_EQ(r[1].width, symbol.width);
    EXPECT_DOUBLE_EQ(r[2].x, 5);
    EXPECT_DOUBLE_EQ(r[2].y, 9);
    EXPECT_DOUBLE_EQ(r[2].width, 2);
    EXPECT_DOUBLE_EQ(r[2].height, 32);
    EXPECT_DOUBLE_EQ(r[3].x + r[3].width, 5 + symbol.width);
    // The bars start after the side space, from the top of the box's inside.
    EXPECT_DOUBLE_EQ(r[4].x, 5 + 2 + 10.16);
    EXPECT_DOUBLE_EQ(r[4].y, 9);
    EXPECT_DOUBLE_EQ(r.back().x + r.back().width, 5 + 2 + 10.16 + bars);
    for (const auto& rect : r)
        EXPECT_EQ(rect.widthAdjustment, 0.1);
    ASSERT_EQ(canvas.texts.size(), 1u);
    // The text goes below the outer edge of the border: 7, then 2 + 32 + 2 = 36, then the gap of
    // 1.
    EXPECT_DOUBLE_EQ(canvas.texts[0].position.y, 7 + 36 + 1);

    generator.setBorderType(ITF14Generator::BorderNone);
    RecordingCanvas plain;
    generator.draw(&plain, &kMeasurement, {5, 7});
    EXPECT_DOUBLE_EQ(plain.rects.front().x, 5 + 10.16);
    EXPECT_DOUBLE_EQ(plain.rects.front().y, 7);
    // Without a border the same bars remain and just the four bearer bars are gone.
    EXPECT_EQ(plain.rects.size(), canvas.rects.size() - 4);
}
