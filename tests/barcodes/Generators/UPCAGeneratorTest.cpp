/*
 * Checks the UPC-A generator's defaults, its repair of the main text and the exact geometry of
 * what it draws. The layout tests set the texts, ask size() for the extent, draw onto a recording
 * canvas and compare the recorded rectangles and texts with positions counted in modules. The
 * constants for bar length and text height feed nearly all vertical expectations, so a changed
 * default height or guard extension shifts many of them together.
 */
#include "barcodes/Generators/UPCAGenerator.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/LayoutChecks.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/RetailFixture.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using namespace BarcodesTest::Retail;

namespace {

constexpr double h = 22.85;
// Guard bars reach 1.65 below the other bars, so they are 22.85 + 1.65 = 24.5 long.
constexpr double G = h + 1.65;
// "56789" fitted to 33 modules.
constexpr double kDigitsSize = 10.89;
// Text is expected to be 0.4 of its font size high: 0.4 * 10.89 = 4.356.
constexpr double kDigitsHeight = 0.4 * kDigitsSize;
// The add-on's digits are 0.8 of the main digits' size: 8.712 in size and 3.4848 high.
constexpr double kAddonHeight = 0.4 * 0.8 * kDigitsSize;
// ">" at the text size 8.
constexpr double kMarkHeight = 3.2;

// An empty add-on text leaves the main symbol alone. The tests have to pass it explicitly, because
// a new generator starts with the add-on 12345.
UPCAGenerator withTexts(const std::string& main, const std::string& addon)
{
    UPCAGenerator generator;
    generator.setMainText(main);
    generator.setAddonText(addon);
    return generator;
}

} // namespace

TEST(UPCAGenerator, Defaults)
{
    const UPCAGenerator generator;
    EXPECT_EQ(generator.mainText(), "123456789012");
    EXPECT_EQ(generator.addonText(), "12345");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.lineWidth(), 0.33);
    EXPECT_EQ(generator.lineHeight(), 22.85);
    EXPECT_FALSE(generator.lightMarginIndicator());
    EXPECT_FALSE(generator.addonJustify());
    EXPECT_TRUE(generator.addonAutoTextSize());
    // This stored size has no effect while automatic sizing is on; the add-on test below finds
    // 8.712 instead.
    EXPECT_EQ(generator.addonTextSize(), 7);
    EXPECT_EQ(generator.addonFontFamily(), "Barcode_OCRB");
    EXPECT_EQ(generator.getDefHumanReadableTextSize(), 8);
    EXPECT_EQ(UPCAGenerator::sdDefWidth, 37.29);
}

TEST(UPCAGenerator, CleansValidatesAndFixesTheMainText)
{
    struct Case
    {
        std::string text;
        std::string addon;
        int code;
        std::string fixed;
        // Fix() keeps the form of the input: eleven digits stay eleven, although fixedMainText()
        // shows the check digit as the twelfth.
        std::string afterFix;
    };
    // The check digit of 12345678901 is 2: 3 * (1+3+5+7+9+1) = 78 and 2+4+6+8+0 = 20 make 98,
    // which lacks 2 to the next ten. Ten digits are first filled with a zero on the right, giving
    // 75 + 20 = 95 and the check digit 5.
    for (const Case& c : std::vector<Case>{
             {"12345678901", "", Validation::Ok, "123456789012", "12345678901"},
             {"123456789013", "", Validation::WrongCheckDigit, "123456789012", "123456789012"},
             {"1234567890", "", Validation::BadLength, "123456789005", "12345678900"},
             {"1234567890123", "", Validation::TooLong, "123456789012", "123456789012"},
             {"1234-5678901", "", Validation::InvalidCharacter, "123456789012", "12345678901"},
             {"12345678901", "1234", Validation::BadLength, "123456789012", "12345678901"},
         }) {
        UPCAGenerator generator = withTexts(c.text, c.addon);
        EXPECT_EQ(generator.Validate(), c.code) << c.text;
        // Read before Fix() changes the text, so the result is derived from the raw input.
        EXPECT_EQ(generator.fixedMainText(), c.fixed) << c.text;
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.afterFix) << c.text;
        EXPECT_EQ(generator.addonText(), generator.fixedAddonText()) << c.text;
    }
}

TEST(UPCAGenerator, LaysOutBarsAndDigits)
{
    const UPCAGenerator generator = withTexts("12345678901", "");
    const Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, (9 + 95 + 9) * lw);
    // The digits hang 0.33 below the short bars and beside the guards, so the guards' extra 1.65
    // does not count: 22.85 + 0.33 + 4.356 = 27.536.
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33 - 1.65);

    const RecordingCanvas canvas = drawn(generator);
    // The nine modules on the left hold the first digit. From here the symbol counts 3 + 42 + 5 +
    // 42 + 3 = 95 modules, and the long bars cover a guard plus one digit at either end, 3 + 7 =
    // 10.
    const double x0 = P.x + 9 * lw;
    // The first and the last digit's bars as long as the guards.
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 95, {G, h}),
              expectedProfile(generator.makeMain().data[0], {{0, 10}, {45, 50}, {85, 95}}));
    ASSERT_EQ(canvas.texts.size(), 4u);
    const double top = P.y + h + 0.33;
    EXPECT_TRUE(drawnAt(canvas.texts[0], "1", {P.x, top}, 9 * lw, ICanvas::AlignLeft));
    // Five digits of seven modules make 35, filling modules 10 to 45 here and 50 to 85 for the
    // next group, exactly between the long bars.
    EXPECT_TRUE(drawnAt(canvas.texts[1], "23456", {x0 + 10 * lw, top}, 35 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[2], "78901", {x0 + 50 * lw, top}, 35 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[3], "2", {x0 + 95 * lw, top}, 9 * lw, ICanvas::AlignRight));
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);
}

TEST(UPCAGenerator, AddonNineModulesRightOfTheSymbol)
{
    UPCAGenerator generator;
    RecordingCanvas canvas = drawn(generator);
    const double x0 = P.x + 9 * lw;
    // 95 modules of the symbol and a gap of nine.
    const double addonX = x0 + 104 * lw;
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, (9 + 95 + 9 + 47) * lw);
    ASSERT_EQ(canvas.texts.size(), 5u);
    // The check digit is centred in the gap.
    EXPECT_TRUE(drawnAt(canvas.texts[3], "2", {x0 + 95 * lw, P.y + h + 0.33}, 9 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[4], "12345", {addonX, P.y}, 47 * lw, ICanvas::AlignCenter));
    EXPECT_DOUBLE_EQ(canvas.texts[4].font.size, 0.8 * kDigitsSize);
    // The add-on's bars start below its digits, 3.4848 + 0.33 = 3.8148 down, and are shortened by
    // the same amount, so they still end level with the guards.
    const double gap = kAddonHeight + 0.33;
    EXPECT_EQ(drawnProfile(canvas.rects, addonX, P.y + gap, lw, 47, {G - gap, G - gap}),
              expectedProfile(makeAddonBarcodeData("12345").data[0], {{0, 47}}));

    // Without texts the left zone goes too and the symbol starts at the origin. The add-on's bars
    // take over the room of its digits and get the full guard length.
    generator.setShowHumanReadableText(false);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, (104 + 47) * lw);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, G);
    canvas = drawn(generator);
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(drawnProfile(canvas.rects, P.x, P.y, lw, 95, {G, h}),
              expectedProfile(generator.makeMain().data[0], {{0, 95}}));
    EXPECT_EQ(drawnProfile(canvas.rects, P.x + 104 * lw, P.y, lw, 47, {G, h}),
              expectedProfile(makeAddonBarcodeData("12345").data[0], {{0, 47}}));
}

TEST(UPCAGenerator, LightMarginIndicator)
{
    struct Case
    {
        const char* label;
        bool textShown;
        std::string addon;
        double width;
        Point at;
    };
    const double x0 = P.x + 9 * lw;
    // With the check digit shown and no add-on, the mark shares the digit's zone and the width
    // stays 113 modules. Otherwise nine modules are appended for it: 160 + 9 = 169, 95 + 9 + 20 +
    // 9 = 133 and 95 + 9 = 104.
    for (const Case& c : std::vector<Case>{
             {"raised over the check digit", true, "", (9 + 95 + 9) * lw, {x0 + 95 * lw, P.y + G - 2 * kMarkHeight}},
             {"bottom-aligned with the add-on's digits",
              true,
              "12345",
              (9 + 95 + 9 + 47 + 9) * lw,
              {x0 + (95 + 9 + 47) * lw, P.y + kAddonHeight - kMarkHeight}},
             {"on the guards' bottom, after the add-on",
              false,
              "12",
              (95 + 9 + 20 + 9) * lw,
              {P.x + (95 + 9 + 20) * lw, P.y + G - kMarkHeight}},
             {"on the guards' bottom", false, "", (95 + 9) * lw, {P.x + 95 * lw, P.y + G - kMarkHeight}},
         }) {
        SCOPED_TRACE(c.label);
        UPCAGenerator generator = withTexts("12345678901", c.addon);
        generator.setShowHumanReadableText(c.textShown);
        generator.setLightMarginIndicator(true);
        EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, c.width);
        const RecordingCanvas canvas = drawn(generator);
        ASSERT_FALSE(canvas.texts.empty());
        // The mark is expected as the last text drawn, whatever digits come before it.
        EXPECT_TRUE(drawnAt(canvas.texts.back(), ">", c.at, 9 * lw, ICanvas::AlignRight));
        EXPECT_EQ(canvas.texts.back().font.size, 8);
    }
}
