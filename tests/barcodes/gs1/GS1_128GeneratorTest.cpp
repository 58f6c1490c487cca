/*
 * Checks the GS1-128 generator from its defaults to its drawing. The elements yield two texts, one
 * with parenthesised AIs for the line below the bars and one with bracketed AIs for the encoder.
 * Expected symbols come from encoding the bracketed text directly. Layout is checked in
 * millimetres with a fixed text measurement and a recording canvas, also when the encoder refuses
 * the data.
 */
#include "barcodes/gs1/GS1_128Generator.h"
#include "barcodes/Mutex.h"
#include "barcodes/Validation.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace BarcodesLib;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// At text size 7 a character is 1.05 mm wide, a line 3 mm high.
const FixedTextMeasurement kMeasurement(1.5, 3);

// Setting the items replaces the default element and computes the statuses, so the returned
// generator holds just the given list.
GS1_128Generator withItems(const std::vector<GS1Item>& items)
{
    GS1_128Generator generator;
    generator.setGS1Items(items);
    return generator;
}

} // namespace

TEST(GS1_128Generator, Defaults)
{
    const GS1_128Generator generator;
    ASSERT_EQ(generator.gs1Items().size(), 1u);
    EXPECT_EQ(generator.gs1Items()[0].ai, "01");
    EXPECT_EQ(generator.gs1Items()[0].data, "98898765432106");
    EXPECT_EQ(generator.gs1Items()[0].status, 0);
    EXPECT_TRUE(generator.showHumanReadableText());
    EXPECT_TRUE(generator.autoHumanReadableTextSize());
    EXPECT_EQ(generator.humanReadableTextSize(), 7);
    EXPECT_EQ(generator.getDefHumanReadableTextSize(), 7);
    EXPECT_EQ(generator.humanReadableTextFontFamily(), "Barcode_OCRB");
    EXPECT_EQ(generator.humanReadableTextFontStyle(), "Regular");
    EXPECT_TRUE(generator.simpleTextBelow());
    EXPECT_EQ(generator.simpleTextDistance(), 1.0);
    EXPECT_EQ(generator.widthAdjustment(), 0);
    EXPECT_FALSE(generator.lightMarginIndicator());
    EXPECT_EQ(generator.lineWidth(), 0.254);
    EXPECT_EQ(generator.lineHeight(), 8.0);
    EXPECT_TRUE(generator.autoBarHeight());
    EXPECT_EQ(generator.barHeight(), 8.0);
    EXPECT_EQ(GS1_128Generator::sdMinCustomHeight, 6.6);
    EXPECT_EQ(GS1_128Generator::sdMaxCustomHeight, 99.0);

    EXPECT_EQ(generator.simpleText(), "(01)98898765432106");
    EXPECT_EQ(generator.fixedMainText(), "(01)98898765432106");
    EXPECT_EQ(generator.encoderText(), "[01]98898765432106");
    EXPECT_EQ(generator.make().data, encodeSymbol({BARCODE_GS1_128, UNICODE_MODE}, "[01]98898765432106").data);
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}

TEST(GS1_128Generator, AParenthesisInTheDataIsEncodedAsData)
{
    const GS1_128Generator generator = withItems({{0, "10", "A(B)"}});
    EXPECT_EQ(generator.simpleText(), "(10)A(B)");
    EXPECT_EQ(generator.encoderText(), "[10]A(B)");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.make().data, encodeSymbol({BARCODE_GS1_128, UNICODE_MODE}, "[10]A(B)").data);
}

TEST(GS1_128Generator, AnUnknownIdentifierIsReportedWithoutEncoding)
{
    const GS1_128Generator generator = withItems({{0, "14", "123"}});
    // An element with an unknown AI is left out of the text, which leaves nothing here.
    EXPECT_EQ(generator.simpleText(), "");
    // Holding the encoder's lock here: Validate must still come back.
    GlobalLockGuard lock;
    // Validate() runs on another thread so that the wait can time out if it ever asks for the lock
    // held here. The element check alone must give the answer.
    auto validated = std::async(std::launch::async, [&] { return generator.Validate(); });
    ASSERT_EQ(validated.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(validated.get(), Validation::UnknownGS1Identifier);
}

TEST(GS1_128Generator, SizeAndDrawing)
{
    GS1_128Generator generator;
    const int modules = generator.make().width;
    ASSERT_GT(modules, 0);
    // 18 characters of 1.05 mm under 34 mm of bars.
    Size size = generator.size(&kMeasurement);
    // The text needs 18 * 1.05 = 18.9 mm, less than the bars, so the bars set the width.
    EXPECT_DOUBLE_EQ(size.width, modules * 0.254);
    EXPECT_DOUBLE_EQ(size.height, 8 + 1 + 3);

    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {5, 7});
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, "(01)98898765432106");
    // The text starts below the origin's 7 mm, the 8 mm bars and the 1 mm distance, at 16 mm.
    EXPECT_DOUBLE_EQ(canvas.texts[0].position.y, 7 + 8 + 1);
    EXPECT_EQ(canvas.texts[0].font.size, 7);
    ASSERT_FALSE(canvas.rects.empty());
    // The first bar sits right at the origin's x: no quiet zone is added to the drawing or its
    // size.
    EXPECT_DOUBLE_EQ(canvas.rects.front().x, 5);
    for (const auto& rect : canvas.rects) {
        EXPECT_EQ(rect.y, 7);
        EXPECT_EQ(rect.height, 8);
        EXPECT_LE(rect.x + rect.width, 5 + size.width + 1e-9);
    }

    // Indicators widen the drawing by twice "<" and ">".
    generator.setLightMarginIndicator(true);
    // Each of the two characters is 1.05 mm wide, so the drawing grows by 4.2 mm.
    EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, size.width + 2 * (1.05 + 1.05));

    generator.setWidthAdjustment(0.5);
    generator.setAutoBarHeight(false);
    generator.setBarHeight(12);
    RecordingCanvas adjusted;
    generator.draw(&adjusted, &kMeasurement, {});
    // The indicators are still on: two of the texts are theirs, the third is the text line.
    EXPECT_EQ(adjusted.texts.size(), 3u);
    for (const auto& rect : adjusted.rects) {
        EXPECT_EQ(rect.height, 12);
        // The adjustment is handed to the canvas with each rectangle.
        EXPECT_EQ(rect.widthAdjustment, 0.5);
    }
}

TEST(GS1_128Generator, AFailedEncodingLeavesTheTextLine)
{
    // 90 characters are more than a GS1-128 symbol holds.
    const GS1_128Generator generator = withItems({{0, "91", std::string(90, 'A')}});
    // The element passes its own check, as AI 91 allows 90 characters. Only the encoder finds the
    // symbol too long, and Validate() passes that on.
    EXPECT_EQ(generator.gs1Items()[0].status, Validation::Ok);
    EXPECT_EQ(generator.makeError(), ZINT_ERROR_TOO_LONG);
    EXPECT_EQ(generator.Validate(), Validation::TooLong);
    const Size size = generator.size(&kMeasurement);
    // Without bars the text alone sets the width: "(91)" and 90 characters make 94 * 1.05 = 98.7
    // mm.
    EXPECT_DOUBLE_EQ(size.width, 94 * 1.05);
    // The height still includes the 8 mm of bars although none are drawn.
    EXPECT_DOUBLE_EQ(size.height, 8 + 1 + 3);
    RecordingCanvas canvas;
    generator.draw(&canvas, &kMeasurement, {});
    EXPECT_TRUE(canvas.rects.empty());
    EXPECT_EQ(canvas.texts.size(), 1u);
}
