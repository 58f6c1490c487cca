/*
 * Checks the Code 93 generator in its basic and full ASCII sets. Typed text is upper-cased or
 * kept, stripped of refused characters and cut by length units, then encoded and drawn above a
 * text line. A shared helper runs the tables of text rules, while a recording canvas and a fixed
 * text measurement supply the numbers for the layout checks.
 */
#include "barcodes/Generators/Code93Generator.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/TextRules.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::expectTextRules;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// The set is part of the setup because the same text can validate, repair and encode differently
// in each.
Code93Generator withText(const std::string& text, bool fullASCII = false)
{
    Code93Generator generator;
    generator.setFullASCII(fullASCII);
    generator.setMainText(text);
    return generator;
}

const FixedTextMeasurement kMeasurement(2, 3);

} // namespace

TEST(Code93Generator, Defaults)
{
    const Code93Generator generator;
    EXPECT_EQ(generator.mainText(), "barcode");
    EXPECT_EQ(generator.fixedMainText(), "BARCODE");
    // The shown text has no start and stop marks, and the stored text keeps the case in which it
    // was typed.
    EXPECT_EQ(generator.simpleText(), "BARCODE");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_FALSE(generator.fullASCII());
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_EQ(generator.lineHeight(), 8.799);
    EXPECT_EQ(generator.humanReadableTextSize(), 8);
}

TEST(Code93Generator, TextRules)
{
    Code93Generator basic;
    // Validation accepts up to 105 units, while the repair keeps at most 104, so a text of 105
    // digits is valid and still loses its last one. Lower case costs one unit here because it is
    // upper-cased first. "$" costs two.
    expectTextRules(basic, {
                               {"a=b", Validation::InvalidCharacter, "AB"},
                               {"A-Z $%+./", Validation::Ok, "A-Z $%+./"},
                               {"!a", Validation::InvalidCharacter, "A"},
                               // 53 "$" are 106 units: too long, cut to 52 (104 units).
                               {std::string(53, '$'), Validation::TooLong, std::string(52, '$')},
                               // 105 units pass the check; the repair keeps 104.
                               {std::string(105, '7'), Validation::Ok, std::string(104, '7')},
                               {std::string(105, 'a'), Validation::Ok, std::string(104, 'A')},
                               // The limit counts the text as typed: the dropped "!" take 8 units.
                               {"!!!!" + std::string(102, 'A'), Validation::InvalidCharacter, std::string(100, 'A')},
                           });

    // A second generator keeps the two tables apart, so the full ASCII switch cannot affect the
    // basic cases.
    Code93Generator full;
    full.setFullASCII(true);
    // Lower case letters stay as typed and cost two units each: 53 make 106 and are too long, 52
    // make 104. A text of refused characters only repairs to an empty one.
    expectTextRules(full, {
                              {"a=b", Validation::InvalidCharacter, "ab"},
                              {"!\"#&'()*,:;<>?`{|}~", Validation::Ok, "!\"#&'()*,:;<>?`{|}~"},
                              {"@[\\]^_\x7f\x80\t", Validation::InvalidCharacter, ""},
                              {std::string(53, 'a'), Validation::TooLong, std::string(52, 'a')},
                          });
}

TEST(Code93Generator, EmptyTextDrawsTheEmptySymbol)
{
    Code93Generator generator = withText("");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);
    const BarcodeData data = generator.make();
    // An error result comes together with a drawable row, so the result has to be checked
    // separately from the data.
    EXPECT_NE(data.result, 0);
    EXPECT_EQ(data.width, 25);
    ASSERT_EQ(data.data.size(), 1u);
    EXPECT_EQ(generator.simpleText(), "");

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {2, 3});
    // An empty text line is not drawn at all, while the bars still are.
    EXPECT_TRUE(canvas.texts.empty());
    ASSERT_EQ(canvas.rects.size(), 10u);
    EXPECT_DOUBLE_EQ(canvas.rects.front().x, 2);
    // The last bar ends 25 modules to the right of the origin at 2, so the row has no light
    // modules after it.
    EXPECT_DOUBLE_EQ(canvas.rects.back().x + canvas.rects.back().width, 2 + 25 * 0.254);
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, 25 * 0.254);

    // Only refused characters: the same.
    EXPECT_EQ(withText("===").make().data, data.data);
}

TEST(Code93Generator, DrawsItsBarsUnderTheTextLine)
{
    Code93Generator generator = withText("ab", true);
    generator.setWidthAdjustment(0.5);
    const BarcodeData data = generator.make();
    EXPECT_EQ(data.result, 0);
    // Lower case takes two symbols each in zint's full-ASCII encoding.
    EXPECT_GT(data.width, withText("AB").make().width);
    const Size size = generator.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(size.width, data.width * 0.254);
    // The default line height, the 1 mm gap and the 3 mm text line give 12.799.
    EXPECT_DOUBLE_EQ(size.height, 8.799 + 1 + 3);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {0, 0});
    ASSERT_EQ(canvas.texts.size(), 1u);
    // The text line keeps the lower case, since the full set does not upper-case.
    EXPECT_EQ(canvas.texts[0].text, "ab");
    EXPECT_DOUBLE_EQ(canvas.texts[0].position.y, 8.799 + 1);
    // The adjustment reaches each recorded bar as its own value, while the total width above stays
    // a plain module count times the line width.
    for (const auto& rect : canvas.rects)
        EXPECT_EQ(rect.widthAdjustment, 0.5);
}
