/*
 * Checks the UPC-E generator: the expansion of six digits to their UPC-A form, the check digit
 * computed from it, the rule on which six digits may be encoded, and the layout. The number system
 * is kept apart from the main text and enters the check digit, so the same digits can be valid
 * under one system and wrong under the other. Content that breaks the rule yields no bars and no
 * texts, though size() still reports the full extent.
 */
#include "barcodes/Generators/UPCEGenerator.h"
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
// "356789" fitted to 28 modules.
constexpr double kDigitsSize = 10 * 28 * lw / 12;
// With modules of 0.33 the size above is 10 * 9.24 / 12 = 7.7, and the height 3.08.
constexpr double kDigitsHeight = 0.4 * kDigitsSize;

// The main text is passed without its number system, which is set separately and is 0 unless a
// test says otherwise.
UPCEGenerator withText(const std::string& text, int numberSystem = 0)
{
    UPCEGenerator generator;
    generator.setMainText(text);
    generator.setNumberSystem(numberSystem);
    return generator;
}

} // namespace

TEST(UPCEGenerator, Defaults)
{
    UPCEGenerator generator;
    EXPECT_EQ(generator.mainText(), "0123456");
    // The check digit of 012345 under number system 0 is 7.
    EXPECT_EQ(generator.Validate(), Validation::WrongCheckDigit);
    EXPECT_EQ(generator.fixedMainText(), "0123457");
    EXPECT_EQ(generator.numberSystem(), 0);
    EXPECT_EQ(generator.numberSystems(), "0,1");
    EXPECT_EQ(generator.lineHeight(), 22.85);
    EXPECT_EQ(generator.getDefHumanReadableTextSize(), 8);
    EXPECT_EQ(UPCEGenerator::sdDefWidth, 22.11);

    // Number systems other than 0 and 1 are clamped to the nearer of the two.
    generator.setNumberSystem(5);
    EXPECT_EQ(generator.numberSystem(), 1);
    EXPECT_EQ(generator.numberSystemString(), "1");
    generator.setNumberSystem(-1);
    EXPECT_EQ(generator.numberSystem(), 0);
}

TEST(UPCEGenerator, ExpansionAndContentRule)
{
    // The sixth digit selects the pattern. With 1 it moves behind the first two digits: 42, 1,
    // four zeros, 526. With 3 the zeros follow three digits, with 4 they follow four, and with 7
    // all five digits come first and the sixth stays at the end. The result lacks number system
    // and check digit.
    EXPECT_EQ(UPCEGenerator::toUPCA("425261"), "4210000526");
    EXPECT_EQ(UPCEGenerator::toUPCA("123453"), "1230000045");
    EXPECT_EQ(UPCEGenerator::toUPCA("123454"), "1234000005");
    EXPECT_EQ(UPCEGenerator::toUPCA("654321"), "6510000432");
    EXPECT_EQ(UPCEGenerator::toUPCA("123457"), "1234500007");
    // 012345 expands to 0123400005. Under system 0 the sum is 3 * (0+1+3+0+0+5) + 0+2+4+0+0 = 33,
    // hence 7; system 1 adds 3, making 36, hence 4.
    EXPECT_EQ(UPCEGenerator::crc(0, "012345"), '7');
    EXPECT_EQ(UPCEGenerator::crc(1, "012345"), '4');

    for (const char* six : {"000000", "120452", "123453", "123454", "123455", "999999"})
        EXPECT_TRUE(UPCEGenerator::checkAgainstUPCERequirements(six)) << six;
    // A last digit of 3 rules out 0 to 2 in third place, as a last digit of 0 to 2 covers those
    // numbers. A last 4 rules out a zero in fourth place and a last 5 one in fifth. The remaining
    // cases fail on length or on a letter.
    for (const char* six : {"120453", "122453", "123054", "123405", "12345", "1234567", "12a452"})
        EXPECT_FALSE(UPCEGenerator::checkAgainstUPCERequirements(six)) << six;
}

TEST(UPCEGenerator, Validation)
{
    struct Case
    {
        std::string text;
        int numberSystem;
        int code;
    };
    // Six digits pass without a check digit; a seventh is compared with the computed one.
    for (const Case& c : std::vector<Case>{
             {"0123457", 0, Validation::Ok},
             {"012345", 0, Validation::Ok},
             {"0123454", 1, Validation::Ok},
             {"0123457", 1, Validation::WrongCheckDigit},
             // d6 is 3 and d3 is 0.
             {"120453", 0, Validation::NotEncodable},
             {"01234", 0, Validation::BadLength},
             {"01234567", 0, Validation::TooLong},
             {"0123a5", 0, Validation::InvalidCharacter},
         }) {
        EXPECT_EQ(withText(c.text, c.numberSystem).Validate(), c.code) << c.text;
    }
}

TEST(UPCEGenerator, FixTakesEightDigitsWithTheirNumberSystem)
{
    struct Case
    {
        std::string text;
        int numberSystem;
        std::string afterFix;
        int numberSystemAfter;
    };
    // Eight digits are split only if the first is 0 or 1 and the last matches, and the split then
    // overrides the number system set before. 20123457 is cut to 2012345 and its seventh digit
    // recomputed under system 1: 201234 expands to 2012000003, the sum is 18 + 3 = 21, hence 9.
    for (const Case& c : std::vector<Case>{
             {"00123457", 1, "0123457", 0},
             {"10123454", 0, "0123454", 1},
             // A wrong check digit: cut to seven, the seventh recomputed.
             {"00123456", 0, "0012344", 0},
             {"20123457", 1, "2012349", 1},
             {"012345", 0, "012345", 0},
             {"01-23-45", 1, "012345", 1},
         }) {
        UPCEGenerator generator = withText(c.text, c.numberSystem);
        generator.Fix();
        EXPECT_EQ(generator.mainText(), c.afterFix) << c.text;
        EXPECT_EQ(generator.numberSystem(), c.numberSystemAfter) << c.text;
    }
}

TEST(UPCEGenerator, LaysOutBarsAndDigits)
{
    UPCEGenerator generator;
    const Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, (9 + 51 + 9) * lw);
    EXPECT_DOUBLE_EQ(size.height, G + kDigitsHeight + 0.33 - 1.65);

    RecordingCanvas canvas = drawn(generator);
    const double x0 = P.x + 9 * lw;
    // The long bars are the start guard of three modules and the end guard of six; the six digits
    // between take 42, which makes 51.
    EXPECT_EQ(drawnProfile(canvas.rects, x0, P.y, lw, 51, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 3}, {45, 51}}));
    ASSERT_EQ(canvas.texts.size(), 3u);
    const double top = P.y + h + 0.33;
    EXPECT_TRUE(drawnAt(canvas.texts[0], "012345", {x0 + 4 * lw, top}, 41 * lw, ICanvas::AlignCenter));
    // The entered text ends in 6, but the computed check digit is drawn.
    EXPECT_TRUE(drawnAt(canvas.texts[1], "7", {x0 + 51 * lw, top}, 9 * lw, ICanvas::AlignRight));
    EXPECT_TRUE(drawnAt(canvas.texts[2], "0", {P.x, top}, 9 * lw, ICanvas::AlignLeft));
    EXPECT_DOUBLE_EQ(canvas.texts[0].font.size, kDigitsSize);

    // Without texts both side zones go, and all bars get the guards' length.
    generator.setShowHumanReadableText(false);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, 51 * lw);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).height, G);
    canvas = drawn(generator);
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(drawnProfile(canvas.rects, P.x, P.y, lw, 51, {G, h}),
              expectedProfile(generator.make().data[0], {{0, 51}}));
}

TEST(UPCEGenerator, ContentAgainstTheRuleDrawsNothing)
{
    const UPCEGenerator generator = withText("120453");
    EXPECT_TRUE(generator.make().data.empty());
    EXPECT_TRUE(drawn(generator).rects.empty());
    EXPECT_TRUE(drawn(generator).texts.empty());
    // The extent does not depend on whether the content can be encoded.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, (9 + 51 + 9) * lw);
}
