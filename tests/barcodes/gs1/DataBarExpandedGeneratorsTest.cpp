/*
 * Tests the one-row and stacked DataBar Expanded generators from their defaults to the drawn
 * rectangles. The encoded modules are compared with reference symbols made by calling the zint
 * bridge directly with the same options, while sizes and positions are worked out from the 0.254
 * mm line width and a fixed text measurement. A recording canvas collects what draw puts out.
 * Empty lists, empty elements and too much data show where the two kinds differ when there is no
 * symbol to draw.
 */
#include "barcodes/gs1/DataBarExpandedGenerators.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// At text size 8 a character is 1.2 mm wide, a line 3 mm high.
const FixedTextMeasurement kMeasurement(1.5, 3);

// The text as the encoder gets it, with keys in square brackets; the printed line has parentheses
// instead.
const std::string kStackedText = "[01]90614141000015[17]140704[10]AB-123";

// Reference encoding that bypasses the generator, so make() can be compared with it module by
// module.
BarcodeData zintExpanded(const std::string& text)
{
    ZintOptions options{BARCODE_DBAR_EXP, UNICODE_MODE};
    options.outputOptions = BARCODE_BOX;
    return encodeSymbol(options, text);
}

BarcodeData zintExpandedStacked(const std::string& text, int rowWidth)
{
    // The row width goes in the fourth field, after a 0 for the option that isn't used here. It
    // counts pairs of segments, so 3 means six segments a row.
    ZintOptions options{BARCODE_DBAR_EXPSTK, UNICODE_MODE, 0, rowWidth};
    options.outputOptions = BARCODE_BOX;
    return encodeSymbol(options, text);
}

// Each distinct row of rectangles as "y height".
std::set<std::pair<double, double>> rowsOf(const RecordingCanvas& canvas)
{
    // Rounded to thousandths, so that rectangles of one row fall together despite floating-point
    // noise. Horizontal position and width are dropped.
    std::set<std::pair<double, double>> rows;
    for (const auto& rect : canvas.rects)
        rows.insert({std::round(rect.y * 1000) / 1000, std::round(rect.height * 1000) / 1000});
    return rows;
}

// Size without the text line. It changes the generator it is given: the text stays hidden for
// later calls too.
template <class Kind>
Size bareSize(Kind& generator)
{
    generator.setShowHumanReadableText(false);
    return generator.size(&kMeasurement);
}

} // namespace

TEST(DataBarExpandedGenerators, Defaults)
{
    const DataBarExpandedGenerator oneRow;
    const DataBarExpandedStackedGenerator stacked;
    // Both kinds go through the same checks by way of their common base.
    for (const BaseDataBarExpandedGenerator* generator :
         std::initializer_list<const BaseDataBarExpandedGenerator*>{&oneRow, &stacked}) {
        EXPECT_TRUE(generator->showHumanReadableText());
        EXPECT_TRUE(generator->autoHumanReadableTextSize());
        EXPECT_EQ(generator->humanReadableTextSize(), 8);
        EXPECT_EQ(generator->getDefHumanReadableTextSize(), 8);
        EXPECT_EQ(generator->humanReadableTextFontFamily(), "Barcode_OCRB");
        EXPECT_EQ(generator->humanReadableTextFontStyle(), "Regular");
        EXPECT_TRUE(generator->simpleTextBelow());
        EXPECT_EQ(generator->simpleTextDistance(), 1.0);
        EXPECT_EQ(generator->widthAdjustment(), 0);
        EXPECT_EQ(generator->lineWidth(), 0.254);
        EXPECT_TRUE(generator->autoBarHeight());
        EXPECT_EQ(generator->barHeight(), 8.636);
        EXPECT_EQ(generator->lineHeight(), 8.636);
        EXPECT_EQ(generator->Validate(), Validation::Ok);
    }
    EXPECT_EQ(DataBarExpandedGenerator::sdMinCustomHeight, 6.6);
    EXPECT_EQ(DataBarExpandedGenerator::sdMaxCustomHeight, 99.0);
    EXPECT_EQ(DataBarExpandedStackedGenerator::sdDefSeparatorHeight, 0.762);

    // The same elements in two forms: parentheses for the printed line, square brackets for the
    // encoder.
    EXPECT_EQ(oneRow.simpleText(), "(01)12345678901231");
    EXPECT_EQ(oneRow.encoderText(), "[01]12345678901231");
    EXPECT_EQ(oneRow.make().data, zintExpanded("[01]12345678901231").data);

    EXPECT_EQ(stacked.simpleText(), "(01)90614141000015(17)140704(10)AB-123");
    EXPECT_EQ(stacked.encoderText(), kStackedText);
    EXPECT_EQ(stacked.rowWidth(), 0);
    EXPECT_EQ(stacked.make().data, zintExpandedStacked(kStackedText, 0).data);
    // The position in this list is the row width: 0 is "Auto", 3 is "6 segments" and 10, the last,
    // is "20 segments".
    EXPECT_EQ(stacked.rowWidthValues(), "Auto,2 segments,4 segments,6 segments,8 segments,10 segments,12 segments,"
                                        "14 segments,16 segments,18 segments,20 segments");
}

TEST(DataBarExpandedGenerators, RowWidthReachesTheEncoderAsItIs)
{
    DataBarExpandedStackedGenerator generator;
    // 11 and -1 lie outside the list of choices, yet they are neither clamped nor refused.
    for (int width : {0, 3, 11, -1}) {
        generator.setRowWidth(width);
        EXPECT_EQ(generator.rowWidth(), width);
        EXPECT_EQ(generator.make().data, zintExpandedStacked(kStackedText, width).data) << width;
    }
    // Six segments a row: two rows of segments.
    generator.setRowWidth(3);
    EXPECT_EQ(generator.make().rows, 5);
}

TEST(DataBarExpandedGenerators, StackedGeometry)
{
    // Rows of bars are 8.636 high, and between two of them lie three separator rows of 0.254,
    // together 0.762. Five module rows are thus 2 * 8.636 + 0.762 = 18.034, and nine are 3 * 8.636
    // + 2 * 0.762 = 27.432.
    DataBarExpandedStackedGenerator generator;
    const struct
    {
        int rowWidth;
        int moduleRows;
        double height;
    } cases[] = {{11, 1, 8.636}, {3, 5, 18.034}, {0, 9, 27.432}};
    for (const auto& c : cases) {
        generator.setRowWidth(c.rowWidth);
        ASSERT_EQ(generator.make().rows, c.moduleRows);
        const Size size = bareSize(generator);
        EXPECT_DOUBLE_EQ(size.width, generator.make().width * 0.254);
        EXPECT_NEAR(size.height, c.height, 1e-9) << c.moduleRows << " module rows";
    }

    generator.setRowWidth(3);
    generator.setAutoBarHeight(false);
    generator.setBarHeight(5);
    // The custom height applies to each row of bars, not to the whole symbol, and the separators
    // keep their size: 2 * 5 + 0.762 = 10.762.
    EXPECT_NEAR(bareSize(generator).height, 10.762, 1e-9);

    // Rows of bars 5 mm high around three separator rows of one module.
    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {});
    // bareSize has hidden the text on this generator, so only rectangles are drawn.
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(rowsOf(canvas),
              (std::set<std::pair<double, double>>{{0, 5}, {5, 0.254}, {5.254, 0.254}, {5.508, 0.254}, {5.762, 5}}));
}

TEST(DataBarExpandedGenerators, OneRowDrawing)
{
    DataBarExpandedGenerator generator;
    // The adjustment is passed on with each rectangle for the canvas to apply; the size of the
    // symbol doesn't change with it.
    generator.setWidthAdjustment(-0.25);
    const Size size = generator.size(&kMeasurement);
    const double bars = generator.make().width * 0.254;
    // The 18 characters take 18 * 1.2 = 21.6 mm, less than the bars, so the bars decide the width.
    EXPECT_DOUBLE_EQ(size.width, bars);
    EXPECT_DOUBLE_EQ(size.height, 8.636 + 1 + 3);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {2, 3});
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "(01)12345678901231");
    // The origin's 3, the bar height and the text distance of 1.
    EXPECT_DOUBLE_EQ(canvas.texts[0].position.y, 3 + 8.636 + 1);
    EXPECT_EQ(rowsOf(canvas), (std::set<std::pair<double, double>>{{3, 8.636}}));
    for (const auto& rect : canvas.rects) {
        EXPECT_GE(rect.x, 2);
        // The small tolerance absorbs rounding in the added module widths.
        EXPECT_LE(rect.x + rect.width, 2 + bars + 1e-9);
        EXPECT_EQ(rect.widthAdjustment, -0.25);
    }

    // Hidden text: the bare symbol.
    const Size bare = bareSize(generator);
    EXPECT_DOUBLE_EQ(bare.width, bars);
    EXPECT_DOUBLE_EQ(bare.height, 8.636);
}

TEST(DataBarExpandedGenerators, EmptyListsAndEmptyElements)
{
    DataBarExpandedGenerator oneRow;
    DataBarExpandedStackedGenerator stacked;
    oneRow.setGS1Items({});
    stacked.setGS1Items({});
    EXPECT_EQ(oneRow.makeError(), ZINT_ERROR_INVALID_DATA);
    EXPECT_EQ(stacked.makeError(), ZINT_ERROR_INVALID_DATA);
    // An empty list counts as valid although the encoder refuses it, so Validate can't tell
    // whether there is a symbol to draw.
    EXPECT_EQ(oneRow.Validate(), Validation::Ok);
    EXPECT_EQ(stacked.Validate(), Validation::Ok);
    // Without modules both widths are 0. The one-row kind still has its bar height, while the
    // stacked height is built from module rows and drops to 0.
    Size size = bareSize(oneRow);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 8.636);
    size = bareSize(stacked);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);

    // Elements without AI and data pass, and leave nothing to encode.
    oneRow.setGS1Items({{0, "", ""}, {0, "", ""}});
    // The list isn't empty, so the exception for empty lists doesn't apply, and the refusal of the
    // empty text shows through.
    EXPECT_EQ(oneRow.Validate(), Validation::InvalidCharacter);
}

TEST(DataBarExpandedGenerators, AFailedEncoding)
{
    // More than a DataBar Expanded symbol holds.
    const std::vector<GS1Item> tooLong{{0, "91", std::string(60, 'A')}};
    DataBarExpandedGenerator oneRow;
    oneRow.setGS1Items(tooLong);
    EXPECT_EQ(oneRow.Validate(), Validation::TooLong);
    RecordingCanvas drawn;
    oneRow.draw(&drawn, &kMeasurement, {});
    // The one-row kind still prints its text and keeps its full height without any bars.
    EXPECT_TRUE(drawn.rects.empty());
    EXPECT_EQ(drawn.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(oneRow.size(&kMeasurement).height, 8.636 + 1 + 3);

    DataBarExpandedStackedGenerator stacked;
    stacked.setGS1Items(tooLong);
    EXPECT_EQ(stacked.Validate(), Validation::TooLong);
    RecordingCanvas nothing;
    stacked.draw(&nothing, &kMeasurement, {});
    // The stacked kind draws neither bars nor text when the encoding fails.
    EXPECT_TRUE(nothing.rects.empty());
    EXPECT_TRUE(nothing.texts.empty());
    // The size still reserves the line: "(91)" and 60 letters make 64 characters of 1.2 mm, and
    // the height is the 3 mm line plus the distance of 1.
    const Size textAlone = stacked.size(&kMeasurement);
    EXPECT_DOUBLE_EQ(textAlone.width, 64 * 1.2);
    EXPECT_DOUBLE_EQ(textAlone.height, 3 + 1);
}

TEST(DataBarExpandedGenerators, AParenthesisInTheDataIsPrintedAndEncodedAsItIs)
{
    DataBarExpandedStackedGenerator generator;
    // The parentheses belong to the data here. Swapping brackets across the finished text would
    // turn "AB(1)" into "AB[1]", which the encoder could read as the start of another key.
    generator.setGS1Items({{0, "01", "90614141000015"}, {0, "10", "AB(1)"}});
    EXPECT_EQ(generator.simpleText(), "(01)90614141000015(10)AB(1)");
    EXPECT_EQ(generator.encoderText(), "[01]90614141000015[10]AB(1)");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}
