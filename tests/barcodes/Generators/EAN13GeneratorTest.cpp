/*
 * Checks EAN-13 symbols from text to drawing. The first tests follow the text: Validate judges it,
 * fixedMainText gives the 13 digits to encode, and Fix writes a repair back. The others compare
 * size and the recorded rectangles and texts with positions worked out in modules of lw from the
 * drawing origin P. The expected numbers build on each other: digit size gives digit height,
 * add-on size follows digit size, and the add-on's bars start below its digits, so one changed
 * constant moves many expectations.
 */
#include "barcodes/Generators/EAN13Generator.h"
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

// h is the height of an ordinary bar and G that of a guard bar, which reaches 1.65 further down:
// 22.85 + 1.65 = 24.5.
constexpr double h = 22.85;
constexpr double G = h + 1.65;
// "56789" fitted to 32 modules: size 10.56, 4.224 mm high.
constexpr double kDigitsSize = 10.56;
// The fixture's characters are 0.2 of the text size wide and 0.4 high. Five of them at 10.56 are
// 10.56 wide, which is 32 modules of 0.33, and 0.4 * 10.56 = 4.224 high.
constexpr double kDigitsHeight = 4.224;
// The automatic add-on size, 0.8 of the digits'.
constexpr double kAddonSize = 0.8 * kDigitsSize;
// 0.8 * 10.56 = 8.448 for the size, so the add-on's digits are 3.3792 high.
constexpr double kAddonHeight = 0.4 * kAddonSize;
// ">" at the text size 8.
constexpr double kMarkHeight = 3.2;

// An empty add-on text means a symbol without add-on, which leaves the main text to be tested
// alone.
EAN13Generator withTexts(const std::string& main, const std::string& addon)
{
    EAN13Generator generator;
    generator.setMainText(main);
    generator.setAddonText(addon);
    return generator;
}

} // namespace

TEST(EAN13Generator, Defaults)
{
    const EAN13Generator generator;
    EXPECT_EQ(generator.mainText(), "1234567890128");
    EXPECT_EQ(generator.addonText(), "12345");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.lineWidth(), 0.33);
    EXPECT_EQ(generator.lineHeight(), 22.85);
    EXPECT_DOUBLE_EQ(generator.borderLineHeight(), 24.5);
    EXPECT_EQ(generator.distanceToAddon(), 7);
    EXPECT_FALSE(generator.lightMarginIndicator());
    EXPECT_TRUE(generator.showHumanReadableText());
    EXPECT_TRUE(generator.autoHumanReadableTextSize());
    EXPECT_EQ(generator.getDefHumanReadableTextSize(), 8);
    EXPECT_EQ(generator.humanReadableTextFontFamily(), "Barcode_OCRB");
    EXPECT_FALSE(generator.addonJustify());
    EXPECT_TRUE(generator.addonAutoTextSize());
    EXPECT_EQ(generator.addonTextSize(), 7);
    EXPECT_EQ(generator.addonFontFamily(), "Barcode_OCRB");
    EXPECT_EQ(generator.addonFontStyle(), "Regular");
    EXPECT_EQ(generator.widthAdjustment(), 0);
    EXPECT_EQ(EAN13Impl::sdDefWidth, 37.29);
    EXPECT_EQ(EAN13Impl::sdDefHeight, 25.93);
}

TEST(EAN13Generator, CleansValidatesAndFixesTheMainText)
{
    struct Case
    {
        std::string text;
        int code;
        std::string fixed;
        std::string afterFix;
    };
    // A foreign character is reported ahead of a wrong length or check digit: the text with dashes
    // has both a dash and a wrong last digit. Repair drops what is not an ASCII digit, pads with
    // zeros on the right or cuts to 12 digits, then computes the check digit. For 123450000000 the
    // weighted sum is 1 + 3 + 5 + 3 * (2 + 4) = 27, so the digit is 3.
    for (const Case& c : std::vector<Case>{
             {"1234567890128", Validation::Ok, "1234567890128", "1234567890128"},
             // Padded to 12 digits, then the check digit.
             {"12345", Validation::BadLength, "1234500000003", "123450000000"},
             {"1234567890123", Validation::WrongCheckDigit, "1234567890128", "1234567890128"},
             {"12345678901234567", Validation::TooLong, "1234567890128", "1234567890128"},
             {"123-456-789-012-7", Validation::InvalidCharacter, "1234567890128", "1234567890128"},
             // Twelve digits stay twelve.
             {"123456789012", Validation::Ok, "1234567890128", "123456789012"},
             {"", Validation::BadLength, "0000000000000", "000000000000"},
             {"\xd9\xa1"
              "23456789012",
              Validation::InvalidCharacter, "2345678901203", "234567890120"},
         }) {
        EAN13Generator generator = withTexts(c.text, "");
        EXPECT_EQ(generator.Validate(), c.code) << c.text;
        EXPECT_EQ(generator.fixedMainText(), c.fixed) << c.text;
        EXPECT_EQ(generator.eanMainText(), c.fixed) << c.text;
        // Fix changes the generator, so it comes after the reads above. It leaves a short text at
        // 12 digits without a check digit, while fixedMainText has all 13.
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.afterFix) << c.text;
    }

    // The symbol carries the cleaned digits.
    const RecordingCanvas canvas = drawn(withTexts("12345", ""));
    // Without an add-on the texts are the first digit, the left six and the right six; joined in
    // drawing order they give the whole number.
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[0].text + canvas.texts[1].text + canvas.texts[2].text, "1234500000003");
    EXPECT_EQ(withTexts("12345", "").make().data, withTexts("1234500000003", "").make().data);
}

TEST(EAN13Generator, AddonTextJudgedAfterTheMainText)
{
    EXPECT_EQ(withTexts("1234567890128", "12").Validate(), Validation::Ok);
    EXPECT_EQ(withTexts("1234567890128", "123").Validate(), Validation::BadLength);
    EXPECT_EQ(withTexts("1234567890128", "12a").Validate(), Validation::InvalidCharacter);
    EXPECT_EQ(withTexts("1234567890128", "123456").Validate(), Validation::TooLong);
    // Both texts are wrong here, and the main text's code is the one returned.
    EXPECT_EQ(withTexts("1234567890123", "12a").Validate(), Validation::WrongCheckDigit);

    EAN13Generator generator = withTexts("1234567890128", "123");
    // An add-on has 2 or 5 digits, so three are padded with zeros to five. Unlike the main text,
    // it gets no check digit.
    EXPECT_EQ(generator.eanAddonText(), "12300");
    generator.Fix();
    EXPECT_EQ(generator.addonText(), "12300");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}

TEST(EAN13Generator, LaysOutBarsDigitsAndAddon)
{
    EAN13Generator generator;
    // The adjustment must travel with each rectangle and leave the layout alone: the size and
    // positions below do not contain 0.5.
    generator.setWidthAdjustment(0.5);
    const Size size = generator.size(&kMeasurement);
    // 9 modules for the digit left of the bars, 95 for the symbol, 7 of distance and 47 for a
    // five-digit add-on make 158.
    EXPECT_DOUBLE_EQ(size.width, (9 + 95 + 7 + 47) * lw);
    // The digits start 0.33 below the ordinary bars, beside the longer guards, so the 1.65 they
    // share with the guards is taken off again.
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33 - 1.65);

    const RecordingCanvas canvas = drawn(generator);
    const double x0 = P.x + 9 * lw;
    // The column ranges exclude their end. Columns 0 to 2, 45 to 49 and 92 to 94 are the guards
    // and reach G, the others h.
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 95, {G, h}),
              expectedProfile(generator.makeMain().data[0], {{0, 3}, {45, 50}, {92, 95}}));
    for (const FilledRect& rect : canvas.rects)
        EXPECT_EQ(rect.widthAdjustment, 0.5);

    ASSERT_EQ(canvas.texts.size(), 4u);
    // Each group of six sits between two guards: 3 + 42 = 45 and 50 + 42 = 92. The first digit
    // stands in the 9 modules left of the bars.
    const double digitsTop = P.y + h + 0.33;
    EXPECT_TRUE(drawnAt(canvas.texts[0], "1", {P.x, digitsTop}, 9 * lw, ICanvas::AlignLeft));
    EXPECT_TRUE(drawnAt(canvas.texts[1], "234567", {x0 + 3 * lw, digitsTop}, 42 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[2], "890128", {x0 + 50 * lw, digitsTop}, 42 * lw, ICanvas::AlignCenter));
    EXPECT_EQ(canvas.texts[0].font.family, "Barcode_OCRB");
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);

    // The add-on 7 modules right of the right guard, its digits above bars
    // that end level with the guards.
    const double addonX = x0 + (95 + 7) * lw;
    // What the digits and the 0.33 below them take from the top is missing from the bars' height,
    // G - gap, so their lower end stays at G.
    const double gap = kAddonHeight + 0.33;
    EXPECT_TRUE(drawnAt(canvas.texts[3], "12345", {addonX, P.y}, 47 * lw, ICanvas::AlignCenter));
    EXPECT_DOUBLE_EQ(canvas.texts[3].font.size, kAddonSize);
    EXPECT_EQ(drawnProfile(canvas.rects, addonX, P.y + gap, lw, 47, {G - gap, G - gap}),
              expectedProfile(makeAddonBarcodeData("12345").data[0], {{0, 47}}));
    // Relies on the add-on being drawn after the symbol, so that the last rectangle is its last
    // bar and ends at the reported width.
    EXPECT_NEAR(canvas.rects.back().x + canvas.rects.back().width, P.x + size.width, 1e-9);

    // From the default 7 to 12 is 5 modules more, which widen the symbol and push the add-on to
    // the right by the same amount.
    generator.setDistanceToAddon(12);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, size.width + 5 * lw);
    EXPECT_DOUBLE_EQ(drawn(generator).texts[3].position.x, addonX + 5 * lw);
}

TEST(EAN13Generator, JustifiedAddonDigitsAndTextSizes)
{
    EAN13Generator generator;
    generator.setAddonJustify(true);
    RecordingCanvas canvas = drawn(generator);
    // Justifying turns the single add-on text into five of one digit, each centred in a fifth of
    // the 47 modules, 9.4 wide. The count is asserted because the loop indexes up to 3 + 4.
    ASSERT_EQ(canvas.texts.size(), 3u + 5u);
    const double addonX = P.x + (9 + 95 + 7) * lw;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(drawnAt(canvas.texts[3 + i], std::string(1, "12345"[i]), {addonX + i * 47 * lw / 5, P.y},
                            47 * lw / 5, ICanvas::AlignCenter));

    // Measured at the user's size, the add-on still following it.
    generator.setAutoHumanReadableTextSize(false);
    generator.setHumanReadableTextSize(6);
    canvas = drawn(generator);
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, 6);
    EXPECT_DOUBLE_EQ(canvas.texts[3].font.size, 4.8);
    // Digits of size 6 are 2.4 high and end 2.4 + 0.33 - 1.65 = 1.08 below the guards. The maximum
    // with 0 covers digits so small that they end above the guards' lower end, where the height
    // stays G.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, G + std::max(0.0, 2.4 + 0.33 - 1.65));
    generator.setAddonAutoTextSize(false);
    // With its own automatic size off, the add-on takes its text size of 7 instead of 0.8 * 6, and
    // 0.4 * 7 = 2.8 is its height.
    EXPECT_DOUBLE_EQ(drawn(generator).texts[3].font.size, 7);
    EXPECT_DOUBLE_EQ(generator.addonFontProperties(&kMeasurement).height, 2.8);
}

TEST(EAN13Generator, AddonWidths)
{
    const EAN13Generator five;
    const EAN13Generator none = withTexts("1234567890128", "");
    // Leaving out the add-on must drop the distance as well as its 47 modules, or an empty strip
    // would remain on the right.
    EXPECT_DOUBLE_EQ(none.size(&kMeasurement).width, five.size(&kMeasurement).width - (47 + 7) * lw);
    const RecordingCanvas canvas = drawn(none);
    EXPECT_EQ(canvas.texts.size(), 3u);
    for (const FilledRect& rect : canvas.rects)
        EXPECT_LE(rect.x + rect.width, P.x + (9 + 95) * lw + 1e-9);
    // A two-digit add-on takes 20 modules instead of 47.
    EXPECT_DOUBLE_EQ(withTexts("1234567890128", "12").size(&kMeasurement).width, (9 + 95 + 7 + 20) * lw);
}

TEST(EAN13Generator, AddonDigitsTallerThanTheBarsLeaveOutItsBars)
{
    EAN13Generator generator;
    generator.setAutoBarHeight(false);
    generator.setBarHeight(1);
    generator.setAutoHumanReadableTextSize(false);
    generator.setHumanReadableTextSize(10);
    // Add-on digits 3.2 mm high over guard bars 2.65 mm high.
    const RecordingCanvas canvas = drawn(generator);
    EXPECT_EQ(canvas.texts.back().text, "12345");
    // Digits of 3.2 plus the 0.33 gap need 3.53 of the 2.65 available, which would leave the
    // add-on's bars a negative height. Its digits are still written, but no rectangle may start
    // beyond the main symbol.
    for (const FilledRect& rect : canvas.rects) {
        EXPECT_GT(rect.height, 0);
        EXPECT_LT(rect.x, P.x + (9 + 95) * lw);
    }
}

TEST(EAN13Generator, TextHiddenDropsTheLeftZoneAndLengthensEveryBar)
{
    EAN13Generator generator;
    generator.setShowHumanReadableText(false);
    const Size size = generator.size(&kMeasurement);
    // The 9 modules on the left exist for the first digit, so they go with the text and the bars
    // start at P.x itself.
    EXPECT_DOUBLE_EQ(size.width, (95 + 7 + 47) * lw);
    EXPECT_DOUBLE_EQ(size.height, G);

    const RecordingCanvas canvas = drawn(generator);
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(drawnProfile(canvas.rects, P.x, P.y, lw, 95, {G, h}),
              expectedProfile(generator.makeMain().data[0], {{0, 95}}));
    // The add-on starts 95 + 7 = 102 modules in, and with no digits above them its bars begin at
    // the top and take the full guard height.
    EXPECT_EQ(drawnProfile(canvas.rects, P.x + 102 * lw, P.y, lw, 47, {G, h}),
              expectedProfile(makeAddonBarcodeData("12345").data[0], {{0, 47}}));
}

TEST(EAN13Generator, LightMarginIndicator)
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
    // The mark adds 9 modules at the far right, after the add-on if there is one. Its height
    // depends on what is next to it: beside add-on digits it starts 3.3792 - 3.2 = 0.1792 below
    // the top, and with the text hidden at 24.5 - 3.2 = 21.3.
    for (const Case& c : std::vector<Case>{
             {"under the digits' line", true, "", (9 + 95 + 9) * lw, {x0 + 95 * lw, P.y + h + 0.33}},
             {"bottom-aligned with the add-on's digits",
              true,
              "12345",
              (9 + 95 + 7 + 47 + 9) * lw,
              {x0 + (95 + 7 + 47) * lw, P.y + kAddonHeight - kMarkHeight}},
             {"on the guards' bottom, after the add-on",
              false,
              "12345",
              (95 + 7 + 47 + 9) * lw,
              {P.x + (95 + 7 + 47) * lw, P.y + G - kMarkHeight}},
             {"on the guards' bottom", false, "", (95 + 9) * lw, {P.x + 95 * lw, P.y + G - kMarkHeight}},
         }) {
        SCOPED_TRACE(c.label);
        EAN13Generator generator = withTexts("1234567890128", c.addon);
        generator.setShowHumanReadableText(c.textShown);
        generator.setLightMarginIndicator(true);
        EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, c.width);
        const RecordingCanvas canvas = drawn(generator);
        ASSERT_FALSE(canvas.texts.empty());
        // The mark is the last text drawn and is right-aligned, so its right edge shows where the
        // margin ends.
        EXPECT_TRUE(drawnAt(canvas.texts.back(), ">", c.at, 9 * lw, ICanvas::AlignRight));
        // Measured at the text size, never fitted.
        EXPECT_EQ(canvas.texts.back().font.size, 8);
    }
}
