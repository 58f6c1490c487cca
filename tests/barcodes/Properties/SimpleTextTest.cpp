/*
 * Checks how a text line is laid out around a symbol: one call gives the enlarged size, the other
 * draws the text and returns where the symbol itself must go. A fixed measurement makes widths
 * plain multiples of the character count, and a recording canvas keeps the drawn texts for
 * comparison. The first tests cover the line alone, the last two add the "<" and ">" light margin
 * indicators. Symbol size, origin and measurement are shared constants, so the expected numbers
 * can be worked out by hand.
 */
#include "barcodes/Properties/SimpleTextWithLightMargins.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;
using BarcodesTest::DrawnText;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// A text line without a symbol kind around it.
class TextLine : public BaseSimpleTextWithLightMargins
{
public:
    explicit TextLine(std::string line)
        : m_line(std::move(line))
    {
        // Size 10 is the size at which the fixed measurement's character width holds unscaled.
        setDefHumanReadableTextSize(10);
    }
    std::string simpleText() const override { return m_line; }

private:
    std::string m_line;
};

const Size kSymbol{20, 15};
const Point kAt{100, 200};
// At size 10 "ABC" is 30 mm wide and 3 mm high.
const FixedTextMeasurement kTenPerChar(10, 3);

// Folds text, position, box width and alignment into one string, so a single comparison covers
// them and a failure prints them all. The font is left out and has to be checked separately.
std::string placed(const DrawnText& text)
{
    return text.text + " at " + std::to_string(text.position.x) + "," + std::to_string(text.position.y) + " box " +
           std::to_string(text.boxWidth) + " align " + std::to_string(text.alignment);
}

} // namespace

TEST(SimpleText, HiddenOrEmptyLineChangesNothing)
{
    TextLine hidden("ABC");
    hidden.setShowHumanReadableText(false);
    TextLine empty("");
    for (const TextLine* line : {&hidden, &empty}) {
        RecordingCanvas canvas;
        // The qualified name picks the base version, which has no margin argument, and calls it
        // without virtual dispatch.
        const Size size = line->BaseSimpleText::simpleTextExpandSize(kSymbol, &kTenPerChar);
        EXPECT_EQ(size.width, kSymbol.width);
        EXPECT_EQ(size.height, kSymbol.height);
        const Point symbol = line->BaseSimpleText::simpleTextDraw(&canvas, kSymbol, &kTenPerChar, kAt);
        EXPECT_EQ(symbol.x, kAt.x);
        EXPECT_EQ(symbol.y, kAt.y);
        EXPECT_TRUE(canvas.texts.empty());
    }
}

TEST(SimpleText, TextWiderThanTheSymbolBelowAndAbove)
{
    TextLine line("ABC");
    // The width is the larger of text (30) and symbol (20); the height adds the 3 mm line and the
    // default distance of 1.
    const Size size = line.BaseSimpleText::simpleTextExpandSize(kSymbol, &kTenPerChar);
    EXPECT_EQ(size.width, 30);
    EXPECT_EQ(size.height, 15 + 3 + 1);

    RecordingCanvas below;
    // The returned point is the symbol's corner, not the text's. The symbol is centred under the
    // wider line: 100 + (30 - 20) / 2 = 105.
    const Point belowAt = line.BaseSimpleText::simpleTextDraw(&below, kSymbol, &kTenPerChar, kAt);
    EXPECT_EQ(belowAt.x, 105);
    EXPECT_EQ(belowAt.y, 200);
    ASSERT_EQ(below.texts.size(), 1u);
    // Text top: 200 + 15 for the symbol + 1 for the distance = 216.
    EXPECT_EQ(placed(below.texts[0]), placed({"ABC", {100, 216}, {}, 30, ICanvas::AlignCenter}));
    const TextFont& font = below.texts[0].font;
    EXPECT_EQ(font.family, "Barcode_OCRB");
    EXPECT_EQ(font.style, "Regular");
    EXPECT_EQ(font.size, 10);
    EXPECT_EQ(font.scale, 1);
    EXPECT_FALSE(font.flag);
    EXPECT_EQ(below.badOnes, 0);

    // With the line above, the size stays the same but the places swap: the text starts at 200 and
    // the symbol moves down by 3 + 1 to 204.
    line.setSimpleTextBelow(false);
    EXPECT_EQ(line.BaseSimpleText::simpleTextExpandSize(kSymbol, &kTenPerChar).height, 19);
    RecordingCanvas above;
    const Point aboveAt = line.BaseSimpleText::simpleTextDraw(&above, kSymbol, &kTenPerChar, kAt);
    EXPECT_EQ(aboveAt.x, 105);
    EXPECT_EQ(aboveAt.y, 204);
    ASSERT_EQ(above.texts.size(), 1u);
    EXPECT_EQ(placed(above.texts[0]), placed({"ABC", {100, 200}, {}, 30, ICanvas::AlignCenter}));
}

TEST(SimpleText, TextNarrowerThanTheSymbolKeepsItsPlace)
{
    TextLine line("A");
    // A distance of 2 gives a height of 15 + 2 + 3 = 20 and a text top of 200 + 15 + 2 = 217. The
    // text box takes the symbol's full width of 20, so centring the 10 mm text is left to the
    // canvas.
    line.setSimpleTextDistance(2);
    const Size size = line.BaseSimpleText::simpleTextExpandSize(kSymbol, &kTenPerChar);
    EXPECT_EQ(size.width, 20);
    EXPECT_EQ(size.height, 20);
    RecordingCanvas canvas;
    const Point at = line.BaseSimpleText::simpleTextDraw(&canvas, kSymbol, &kTenPerChar, kAt);
    EXPECT_EQ(at.x, 100);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(placed(canvas.texts[0]), placed({"A", {100, 217}, {}, 20, ICanvas::AlignCenter}));
}

TEST(SimpleText, LightMarginIndicatorsBesideTheLine)
{
    // "<" and ">" 2 mm wide, the 15-character line 30 mm.
    const FixedTextMeasurement twoPerChar(2, 3);
    TextLine line("ABCDEFGHIJKLMNO");
    // Each indicator reserves a 4 mm box for its 2 mm character, so the pair adds 8 mm to the
    // width and nothing to the height.
    const Size size = line.simpleTextExpandSize(kSymbol, &twoPerChar, true);
    EXPECT_EQ(size.width, 30 + 8);
    EXPECT_EQ(size.height, 19);
    EXPECT_EQ(line.simpleTextExpandSize(kSymbol, &twoPerChar, false).width, 30);

    RecordingCanvas canvas;
    const Point at = line.simpleTextDraw(&canvas, kSymbol, &twoPerChar, kAt, true);
    // The left indicator box comes first, then half of the 10 mm by which the line is wider than
    // the symbol.
    EXPECT_EQ(at.x, 100 + 4 + 5);
    EXPECT_EQ(at.y, 200);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(placed(canvas.texts[0]), placed({"<", {100, 216}, {}, 4, ICanvas::AlignLeft}));
    // The right box begins after the left box and the line: 100 + 4 + 30 = 134.
    EXPECT_EQ(placed(canvas.texts[1]), placed({">", {134, 216}, {}, 4, ICanvas::AlignRight}));
    EXPECT_EQ(placed(canvas.texts[2]), placed({"ABCDEFGHIJKLMNO", {104, 216}, {}, 30, ICanvas::AlignCenter}));
}

TEST(SimpleText, LightMarginIndicatorsWithoutTheLine)
{
    // The indicators then sit at the foot of the symbol.
    const FixedTextMeasurement twoPerChar(2, 3);
    // The text is set but hidden, so the symbol's 20 mm decides the width: 20 + 8 = 28.
    TextLine line("ABC");
    line.setShowHumanReadableText(false);
    EXPECT_EQ(line.simpleTextExpandSize(kSymbol, &twoPerChar, true).width, 28);

    RecordingCanvas canvas;
    const Point at = line.simpleTextDraw(&canvas, kSymbol, &twoPerChar, kAt, true);
    EXPECT_EQ(at.x, 104);
    ASSERT_EQ(canvas.texts.size(), 2u);
    // Bottom aligned with the symbol: 200 + 15 - 3 = 212. The right box starts at 100 + 4 + 20 =
    // 124.
    EXPECT_EQ(placed(canvas.texts[0]), placed({"<", {100, 212}, {}, 4, ICanvas::AlignLeft}));
    EXPECT_EQ(placed(canvas.texts[1]), placed({">", {124, 212}, {}, 4, ICanvas::AlignRight}));
}
