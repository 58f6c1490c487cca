/*
 * Checks EAN-8 symbols the way a caller meets them: text in, validation and repair, then bars and
 * digits on a recording canvas. Positions are counted in modules of lw from the drawing origin P,
 * and with margin indicators on, the bars shift right by the zone added on the left. Digit size
 * and height are constants derived from the fixture's character proportions, and both the digit
 * line and the indicators are compared with them.
 */
#include "barcodes/Generators/EAN8Generator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/LayoutChecks.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/RetailFixture.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using namespace BarcodesTest::Retail;

namespace {

constexpr double h = 18.23;
// Guard bars reach 1.65 below the others: 18.23 + 1.65 = 19.88.
constexpr double G = h + 1.65;
// "6789" fitted to 26 modules.
constexpr double kDigitsSize = 10 * 26 * lw / 8;
// Four characters, each 0.2 of the size wide, fill 26 modules at size 10.725, and 0.4 of that is
// 4.29.
constexpr double kDigitsHeight = 0.4 * kDigitsSize;

EAN8Generator withText(const std::string& text)
{
    EAN8Generator generator;
    generator.setMainText(text);
    return generator;
}

} // namespace

TEST(EAN8Generator, Defaults)
{
    const EAN8Generator generator;
    EXPECT_EQ(generator.mainText(), "12345670");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.lineWidth(), 0.33);
    EXPECT_EQ(generator.lineHeight(), 18.23);
    EXPECT_FALSE(generator.lightMarginIndicator());
    EXPECT_EQ(generator.getDefHumanReadableTextSize(), 8);
    EXPECT_EQ(EAN8Generator::sdDefWidth, 22.11);
    // Counted from the left, the odd places weigh three and the even ones one. The check digit
    // fills the sum up to a multiple of ten, so 1234560 with 3 * (1 + 3 + 5) + 12 = 39 needs 1.
    EXPECT_EQ(EAN8Generator::crc("1234567"), '0');
    // 3 x (1 + 3 + 5 + 7) + 2 + 4 + 6 = 60.
    EXPECT_EQ(EAN8Generator::crc("1234560"), '1');
}

TEST(EAN8Generator, CleansValidatesAndFixesTheMainText)
{
    struct Case
    {
        std::string text;
        int code;
        std::string fixed;
        std::string afterFix;
    };
    // Seven digits are a valid text whose check digit is still to be added; eight must end in the
    // right one. Longer input is cut to seven digits before the check digit is computed, so
    // 123456789 becomes 12345670.
    for (const Case& c : std::vector<Case>{
             {"12345670", Validation::Ok, "12345670", "12345670"},
             {"1234567", Validation::Ok, "12345670", "1234567"},
             {"12345678", Validation::WrongCheckDigit, "12345670", "12345670"},
             // Padded to 1234560, then its check digit.
             {"123456", Validation::BadLength, "12345601", "1234560"},
             {"123456789", Validation::TooLong, "12345670", "12345670"},
             {"1234 5670", Validation::InvalidCharacter, "12345670", "12345670"},
         }) {
        EAN8Generator generator = withText(c.text);
        EXPECT_EQ(generator.Validate(), c.code) << c.text;
        EXPECT_EQ(generator.fixedMainText(), c.fixed) << c.text;
        // Fix runs last because it replaces the text. Seven digits, given or padded, are stored as
        // seven.
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.afterFix) << c.text;
    }
    EXPECT_EQ(withText("123456").make().data, withText("12345601").make().data);
}

TEST(EAN8Generator, LaysOutBarsAndDigits)
{
    const EAN8Generator generator;
    const Size size = generator.size(&kMeasurement);
    // 3 + 28 + 5 + 28 + 3 = 67 modules: guards at both ends and in the middle, with four digits of
    // 7 modules on either side.
    EXPECT_DOUBLE_EQ(size.width, 67 * lw);
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33 - 1.65);

    const RecordingCanvas canvas = drawn(generator);
    EXPECT_EQ(drawnProfile(canvas.rects, P.x, P.y, lw, 67, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 3}, {31, 36}, {64, 67}}));
    ASSERT_EQ(canvas.texts.size(), 2u);
    const double top = P.y + h + 0.33;
    // Each group is centred over the 28 modules between two guards but fitted to 26, so it keeps
    // one module clear on each side.
    EXPECT_TRUE(drawnAt(canvas.texts[0], "1234", {P.x + 3 * lw, top}, 28 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[1], "5670", {P.x + 36 * lw, top}, 28 * lw, ICanvas::AlignCenter));
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);
}

TEST(EAN8Generator, LightMarginIndicatorsHaveZonesOfTheirOwn)
{
    EAN8Generator generator;
    generator.setLightMarginIndicator(true);
    // Unlike EAN-13, there is no digit left of the bars to provide a zone, so the indicators bring
    // 9 modules on both sides and the bars start at x0.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, (9 + 67 + 9) * lw);
    const double x0 = P.x + 9 * lw;
    const double top = P.y + h + 0.33;
    RecordingCanvas canvas = drawn(generator);
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 67, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 3}, {31, 36}, {64, 67}}));
    ASSERT_EQ(canvas.texts.size(), 4u);
    EXPECT_TRUE(drawnAt(canvas.texts[0], "1234", {x0 + 3 * lw, top}, 28 * lw, ICanvas::AlignCenter));
    // The indicators follow the digits in drawing order, right one first. Each is aligned to the
    // outer edge of its zone, away from the bars.
    EXPECT_TRUE(drawnAt(canvas.texts[2], ">", {x0 + 67 * lw, top}, 9 * lw, ICanvas::AlignRight));
    EXPECT_TRUE(drawnAt(canvas.texts[3], "<", {P.x, top}, 9 * lw, ICanvas::AlignLeft));
    // In the digits' font.
    EXPECT_DOUBLE_EQ(canvas.texts[3].font.size, kDigitsSize);

    // Without digits every bar has the guard height and the indicators end
    // level with the bars.
    generator.setShowHumanReadableText(false);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, G);
    canvas = drawn(generator);
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 67, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 67}}));
    ASSERT_EQ(canvas.texts.size(), 2u);
    // The indicators keep the size fitted to the digits even when these are hidden, so they start
    // 19.88 - 4.29 = 15.59 below the top.
    EXPECT_TRUE(drawnAt(canvas.texts[0], ">", {x0 + 67 * lw, P.y + G - kDigitsHeight}, 9 * lw, ICanvas::AlignRight));
    EXPECT_TRUE(drawnAt(canvas.texts[1], "<", {P.x, P.y + G - kDigitsHeight}, 9 * lw, ICanvas::AlignLeft));
}
