/*
 * Checks the generator for National Drug Codes in a UPC-A symbol: how it completes a code to
 * twelve digits, where each format puts the hyphens, and how the format changes the layout.
 * Validate() judges the text as entered, while formattedMainText() and Fix() work out the
 * completed one. The bars depend on the digits alone, but the format moves the text line: plain
 * digits stand between the guards, a hyphenated line below them. The N marker is drawn in each
 * layout.
 */
#include "barcodes/Generators/UPCANDCGenerator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/LayoutChecks.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/RetailFixture.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using namespace BarcodesTest;
using namespace BarcodesTest::Retail;

namespace {

constexpr double h = 22.85;
constexpr double G = h + 1.65;
// "36789" fitted to 33 modules.
constexpr double kDigitsSize = 10.89;
// 0.4 * 10.89 = 4.356, the height of the digits and of the N marker alike.
constexpr double kDigitsHeight = 0.4 * kDigitsSize;

// The format stays at the default 1, so Fix() on such a generator writes 4-4-2 hyphens.
UPCANDCGenerator withText(const std::string& text)
{
    UPCANDCGenerator generator;
    generator.setMainText(text);
    return generator;
}

} // namespace

TEST(UPCANDCGenerator, Defaults)
{
    UPCANDCGenerator generator;
    EXPECT_EQ(generator.mainText(), "300000000001");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    // The hyphens divide only the ten digits in the middle; the leading 3 and the check digit join
    // the outer groups without one.
    EXPECT_EQ(generator.fixedMainText(), "30000-0000-001");
    EXPECT_EQ(generator.hrtFormat(), 1);
    EXPECT_EQ(generator.hrtFormats(), "No dashes,4-4-2,5-3-2,5-4-1");
    EXPECT_EQ(generator.lineHeight(), 22.85);
    // Automatic sizing reports 8 here and hides the user's own size until it is switched off.
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
    // The user's size is left at 4.
    generator.setAutoHumanReadableTextSize(false);
    EXPECT_EQ(generator.humanReadableTextSize(), 4);

    // Formats outside 0 to 3 are clamped to the nearest end, not rejected.
    generator.setHrtFormat(7);
    EXPECT_EQ(generator.hrtFormat(), 3);
    generator.setHrtFormat(-1);
    EXPECT_EQ(generator.hrtFormat(), 0);
}

TEST(UPCANDCGenerator, NumberSystemCheckDigitAndFormats)
{
    struct Case
    {
        std::string text;
        int code;
        // Without the hyphens of the chosen format.
        std::string digits;
    };
    // The check digit of 31234567890 is 6: 3 * (3+2+4+6+8+0) = 69 and 1+3+5+7+9 = 25 make 94. Ten
    // digits starting with 3 are filled with a zero instead: 34567890120 gives 75 + 20 = 95, hence
    // 5. Eleven digits without a leading 3 get one and lose their last digit, so 12345678901
    // becomes 31234567890 before the check digit is added. Empty input becomes a 3 and ten zeros.
    for (const Case& c : std::vector<Case>{
             // A 10-digit NDC gets its number system digit and check digit.
             {"1234567890", Validation::BadLength, "312345678906"},
             // Starting with 3, it is taken as already carrying it.
             {"3456789012", Validation::BadLength, "345678901205"},
             {"1234-5678-90", Validation::BadLength, "312345678906"},
             {"12345678901", Validation::NotCompliant, "312345678906"},
             {"31234567890", Validation::Ok, "312345678906"},
             {"31234-5678-906", Validation::Ok, "312345678906"},
             {"312345678900", Validation::WrongCheckDigit, "312345678906"},
             {"3123456789012", Validation::TooLong, "312345678906"},
             {"3123.4567890", Validation::InvalidCharacter, "312345678906"},
             {"", Validation::BadLength, "300000000001"},
         }) {
        const UPCANDCGenerator generator = withText(c.text);
        EXPECT_EQ(generator.Validate(), c.code) << c.text;
        EXPECT_EQ(generator.formattedMainText(false), c.digits) << c.text;
    }

    // Entered in 4-4-2 form without the outer digits; the hyphens are dropped for the count and
    // set anew by the format.
    UPCANDCGenerator generator = withText("1234-5678-90");
    generator.Fix();
    EXPECT_EQ(generator.mainText(), "31234-5678-906");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    const char* const formatted[] = {"312345678906", "31234-5678-906", "312345-678-906", "312345-6789-06"};
    // Changing the format regroups the same twelve digits. The loop leaves format 3 selected, so
    // the comparison of bars after it also shows that the hyphens do not reach the encoder.
    for (int format = 0; format < 4; ++format) {
        generator.setHrtFormat(format);
        EXPECT_EQ(generator.formattedMainText(true), formatted[format]);
        EXPECT_EQ(generator.formattedMainText(false), formatted[0]);
    }
    // The encoder gets the 11 digits before the check digit.
    EXPECT_EQ(generator.make().data, withText("312345678906").make().data);
}

TEST(UPCANDCGenerator, LaysOutLikeUPCAInFormatZero)
{
    UPCANDCGenerator generator = withText("1234567890");
    generator.setHrtFormat(0);
    const Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, 113 * lw);
    // Same sum as for UPC-A: the digits begin 0.33 below the short bars, so the guards' extra 1.65
    // is taken off again.
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33 - 1.65);

    const RecordingCanvas canvas = drawn(generator);
    const double x0 = P.x + 9 * lw;
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 95, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 10}, {45, 50}, {85, 95}}));
    ASSERT_EQ(canvas.texts.size(), 5u);
    const double top = P.y + h + 0.33;
    // The two groups are drawn first, then the outer digits and last the marker; the indexes below
    // rely on that order.
    EXPECT_TRUE(drawnAt(canvas.texts[0], "12345", {x0 + 10 * lw, top}, 35 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[1], "67890", {x0 + 50 * lw, top}, 35 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[2], "3", {P.x, top}, 9 * lw, ICanvas::AlignLeft));
    EXPECT_TRUE(drawnAt(canvas.texts[3], "6", {x0 + 95 * lw, top}, 9 * lw, ICanvas::AlignRight));
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);
    // "N" as wide as a "3" of the digits' size: the same size here.
    EXPECT_TRUE(drawnAt(canvas.texts[4], "N", {P.x, top - 0.33 - kDigitsHeight}, 9 * lw, ICanvas::AlignLeft));
    EXPECT_DOUBLE_EQ(canvas.texts[4].font.size, kDigitsSize);
}

TEST(UPCANDCGenerator, HyphenatedLineUnderTheGuards)
{
    const UPCANDCGenerator generator;
    const Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, 113 * lw);
    // The guards' 1.65 is not subtracted here, because the line starts below them: 24.5 + 4.356 +
    // 0.33 = 29.186.
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33);

    const RecordingCanvas canvas = drawn(generator);
    ASSERT_EQ(canvas.texts.size(), 4u);
    const double x0 = P.x + 9 * lw;
    const double top = P.y + h + 0.33 + 1.65;
    // One line replaces the two groups. Its box runs from module 5 to 90, so it is centred on the
    // 95-module symbol.
    EXPECT_TRUE(drawnAt(canvas.texts[0], "0000-0000-00", {x0 + 5 * lw, top}, 85 * lw, ICanvas::AlignCenter));
    EXPECT_TRUE(drawnAt(canvas.texts[1], "3", {P.x, top}, 9 * lw, ICanvas::AlignLeft));
    EXPECT_TRUE(drawnAt(canvas.texts[2], "1", {x0 + 95 * lw, top}, 9 * lw, ICanvas::AlignRight));
    // The marker's bottom lies 0.33 above the text line, level with the end of the guards.
    EXPECT_TRUE(drawnAt(canvas.texts[3], "N", {P.x, top - 0.33 - kDigitsHeight}, 9 * lw, ICanvas::AlignLeft));
}

TEST(UPCANDCGenerator, TextHiddenKeepsTheZonesAndTheMarker)
{
    UPCANDCGenerator generator;
    generator.setShowHumanReadableText(false);
    // Unlike plain UPC-A, hiding the text removes neither side zone, since the marker still needs
    // the left one.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, 113 * lw);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, G);
    const RecordingCanvas canvas = drawn(generator);
    EXPECT_EQ(drawnProfile(canvas.rects, P.x + 9 * lw, P.y, lw, 95, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 95}}));
    ASSERT_EQ(canvas.texts.size(), 1u);
    // With no digits below, the marker stands on the guards' bottom line.
    EXPECT_TRUE(drawnAt(canvas.texts[0], "N", {P.x, P.y + G - kDigitsHeight}, 9 * lw, ICanvas::AlignLeft));
}
