/*
 * Checks that digits are brought to an even count, with or without a check digit, and that the
 * chosen ratio sets the width of the wide elements. The same repaired line must come out as
 * printed text, as fixed text and as the encoder's input. Fix stores the number without the added
 * check digit, so it can be repeated with the same result. Widths are worked out from element
 * counts and compared with both the calculated and the drawn bars.
 */
#include "barcodes/Generators/Interleaved2Of5Generator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

Interleaved2Of5Generator withText(const std::string& text, bool checkDigit = false)
{
    Interleaved2Of5Generator generator;
    generator.setAddCheckDigit(checkDigit);
    generator.setMainText(text);
    return generator;
}

const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(Interleaved2Of5Generator, Defaults)
{
    const Interleaved2Of5Generator generator;
    EXPECT_EQ(generator.mainText(), "123456");
    EXPECT_EQ(generator.simpleText(), "123456");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_FALSE(generator.addCheckDigit());
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_EQ(generator.lineHeight(), 5.0);
    EXPECT_EQ(generator.humanReadableTextSize(), 7);
    EXPECT_EQ(generator.ratioValues(),
              "2.00,2.25,2.30,2.35,2.40,2.45,2.50,2.55,2.60,2.65,2.70,2.75,2.80,2.85,2.90,2.95,3.00");
    EXPECT_EQ(generator.ratio(), 5);
    // The list jumps from 2.00 to 2.25 before it goes on in steps of 0.05, so index 5 is 2.45.
    EXPECT_DOUBLE_EQ(generator.ratioValue(), 2.45);
}

TEST(Interleaved2Of5Generator, RepairAndCheckDigit)
{
    // The line is what is printed and encoded, and stored is what Fix leaves as the main text.
    // With a check digit the two must differ: a stored one would be counted as part of the number
    // the next time and get another behind it.
    struct Case
    {
        std::string text;
        bool checkDigit;
        std::string line;
        std::string stored;
    };
    const std::vector<Case> cases{
        {"12345", false, "012345", "012345"},
        // 5x3 + 4 + 3x3 + 2 + 1x3 = 33: check digit 7; the added '0' is not counted.
        {"12345", true, "123457", "12345"},
        {"123456", true, "01234565", "123456"},
        // A '0' typed in front is a digit of the number.
        {"012345", true, "00123457", "012345"},
        {"", false, "00", "00"},
        {"", true, "00", ""},
        {"0", true, "0000", "0"},
        // 2x3 + 1 = 7: check digit 3; the typed '0' keeps the added one.
        {"012", true, "000123", "012"},
        {"a1b2c3", false, "0123", "0123"},
        {std::string(100, '9'), false, std::string(88, '9'), std::string(88, '9')},
        {std::string(89, '9'), false, std::string(88, '9'), std::string(88, '9')},
        {std::string(87, '9'), false, "0" + std::string(87, '9'), "0" + std::string(87, '9')},
    };
    for (const Case& c : cases) {
        Interleaved2Of5Generator generator = withText(c.text, c.checkDigit);
        EXPECT_EQ(generator.simpleText(), c.line) << c.text;
        EXPECT_EQ(generator.fixedMainText(), c.line) << c.text;
        EXPECT_EQ(generator.make().data, encodeSymbol({BARCODE_C25INTER, UNICODE_MODE}, c.line).data) << c.text;
        // Fixing never adds a second check digit, however often.
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.stored) << c.text;
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.stored) << c.text;
        EXPECT_EQ(generator.simpleText(), c.line) << c.text;
    }
}

TEST(Interleaved2Of5Generator, Validation)
{
    EXPECT_EQ(withText("").Validate(), Validation::BadLength);
    EXPECT_EQ(withText("12a4").Validate(), Validation::InvalidCharacter);
    EXPECT_EQ(withText("12345").Validate(), Validation::BadLength);
    // The typed digits are what counts. Five are odd and rejected, although the check digit would
    // make the line six long.
    EXPECT_EQ(withText("12345", true).Validate(), Validation::BadLength);
    EXPECT_EQ(withText("123456", true).Validate(), Validation::Ok);
    EXPECT_EQ(withText(std::string(88, '1')).Validate(), Validation::Ok);
    EXPECT_EQ(withText(std::string(88, '1'), true).Validate(), Validation::Ok);
    EXPECT_EQ(withText(std::string(90, '1')).Validate(), Validation::TooLong);
    // The odd count is reported before the excess length, which is why 91 digits give another code
    // than 90.
    EXPECT_EQ(withText(std::string(91, '1')).Validate(), Validation::BadLength);
}

TEST(Interleaved2Of5Generator, RatioChoosesTheWideWidth)
{
    Interleaved2Of5Generator generator;
    // Indexes outside 0 to 16 end at the nearer end of the list.
    for (int index : {-3, 0, 16, 40}) {
        generator.setRatio(index);
        EXPECT_EQ(generator.ratio(), index <= 0 ? 0 : 16);
    }
    for (auto [index, ratio] : {std::pair{0, 2.0}, std::pair{1, 2.25}, std::pair{5, 2.45}, std::pair{16, 3.0}}) {
        generator.setRatio(index);
        EXPECT_DOUBLE_EQ(generator.ratioValue(), ratio) << index;

        RecordingCanvas canvas;
        generator.draw(&canvas, &kMeasurement, {1, 2});
        // "123456" is 3 pairs: 12 wide and 18 narrow elements, start and stop 1
        // wide and 6 narrow.
        const double width = 13 * ratio * 0.254 + 24 * 0.254;
        EXPECT_NEAR(generator.barcodeWidth(generator.make()), width, 1e-9) << index;
        // Measured from the first bar's left edge to the last bar's right edge, so the drawing
        // origin of 1 drops out.
        const double drawn = canvas.rects.back().x + canvas.rects.back().width - canvas.rects.front().x;
        EXPECT_NEAR(drawn, width, 1e-9) << index;
        // The start: four narrow elements.
        EXPECT_DOUBLE_EQ(canvas.rects[1].x, canvas.rects[0].x + 2 * 0.254);
        EXPECT_EQ(canvas.texts.size(), 1u);
        for (const auto& rect : canvas.rects)
            EXPECT_EQ(rect.height, 5);
    }
    EXPECT_EQ(generator.barcodeWidth(BarcodeData()), 0);
}

TEST(Interleaved2Of5Generator, SizeHoldsTheTextLine)
{
    Interleaved2Of5Generator generator = withText("12");
    // One pair with start and stop has 5 wide and 12 narrow elements: 5 x 2.45 + 12 = 24.25
    // modules, about 6.16. The text is 2.8 wide, so the bars decide the width.
    const double bars = generator.barcodeWidth(generator.make());
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, std::max(bars, 2 * 2 * 0.7));
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, 5 + 1 + 3);
    // Hiding the text removes its gap of 1 along with its height of 3.
    generator.setShowHumanReadableText(false);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, 5);
}
