/*
 * Checks the five fixed-length DataBar generators: which texts they accept, how they repair them,
 * what reaches the encoder and how the result is laid out. A generator keeps the main text as it
 * was set; make() encodes a repaired form cut to thirteen digits, so expected symbols come from
 * direct encoder calls with thirteen digits. Sizes and drawings are measured in millimetres with a
 * fixed text measurement and a canvas that records rectangles and texts, which makes row heights
 * comparable as plain numbers.
 */
#include "barcodes/gs1/DataBarFixedLengthGenerators.h"
#include "barcodes/Validation.h"
#include "barcodes/ZintBridge.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"
#include "tests/barcodes/support/TextRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace BarcodesLib;
using BarcodesTest::expectTextRules;
using BarcodesTest::FixedTextMeasurement;
using BarcodesTest::RecordingCanvas;

namespace {

// Every line 3 mm high.
const FixedTextMeasurement kMeasurement(1.5, 3);

// The reference symbol for make(): it goes straight to the encoder, so equal data shows which
// digits the generator sent.
BarcodeData zintDataBar(int symbology, const std::string& text)
{
    ZintOptions options{symbology, UNICODE_MODE};
    options.outputOptions = BARCODE_BOX;
    return encodeSymbol(options, text);
}

// The rectangles' heights from the top row down, one per module row drawn.
std::vector<double> rowHeightsDrawn(const RecordingCanvas& canvas)
{
    // Rows are told apart by top edge and height together. The stacked omnidirectional symbol has
    // three rows of the same 0.254 mm, which would merge into one if only heights were compared.
    std::vector<std::pair<double, double>> rows;
    for (const auto& rect : canvas.rects) {
        // Rounding to a thousandth of a millimetre lets the bars of one row compare equal despite
        // floating-point noise.
        const std::pair<double, double> row{std::round(rect.y * 1000) / 1000, std::round(rect.height * 1000) / 1000};
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    // Pairs sort by y first, which gives the order from the top down whatever order the bars were
    // drawn in.
    std::sort(rows.begin(), rows.end());
    std::vector<double> heights;
    for (const auto& row : rows)
        heights.push_back(row.second);
    return heights;
}

} // namespace

TEST(DataBarFixedLengthGenerators, ValidationAndRepair)
{
    DataBarOmniGenerator omni;
    // Each row holds the text, the code from validation and the repaired text. Repair keeps the
    // digits, cuts or zero-fills them to thirteen and appends the check digit: "12-34" becomes
    // 1234000000000, whose weighted sum 3 + 2 + 9 + 4 = 18 asks for a 2. The digits of a typed
    // "(01)" count as data too, so they push the last ones out.
    expectTextRules(omni, {
                              {"12345678901231", 0, "12345678901231"},
                              {"12345678901234", 2, "12345678901231"},
                              // No check digit to test: the encoder's verdict.
                              {"1234567890123", 0, "12345678901231"},
                              {"(01)12345678901231", 4, "01123456789011"},
                              // Trailing zeros, then the check digit.
                              {"12-34", 4, "12340000000002"},
                              {"12345678901", 1, "12345678901002"},
                              {"123456789012345678", 3, "12345678901231"},
                              {"", 1, "00000000000000"},
                              {"x", 4, "00000000000000"},
                              {"21234567890128", 2, "21234567890122"},
                          });
    omni.setMainText("12345678901234");
    omni.Fix();
    EXPECT_EQ(omni.Validate(), 0);

    DataBarLimitedGenerator limited;
    // Limited takes only a leading 0 or 1; another first digit is a bad character, reported ahead
    // of the wrong check digit, and becomes 0. The check digit follows from that: the sum falls
    // from 98 to 92, so 2 turns into 8. The Validate() after the table relies on the generator
    // still holding the last row's repaired text.
    expectTextRules(limited, {
                                 {"01234567890128", 0, "01234567890128"},
                                 {"19999999999991", 0, "19999999999991"},
                                 {"21234567890128", 4, "01234567890128"},
                                 {"2123456789012", 4, "01234567890128"},
                                 {"12345678901234", 2, "12345678901231"},
                                 {"", 1, "0000000000000"},
                             });
    // Thirteen zeros are an item number without its check digit.
    EXPECT_EQ(limited.Validate(), 0);
}

TEST(DataBarFixedLengthGenerators, TheEncoderGetsThirteenDigits)
{
    DataBarOmniGenerator omni;
    EXPECT_EQ(omni.make().data, zintDataBar(BARCODE_DBAR_OMN, "1234567890123").data);
    DataBarLimitedGenerator limited;
    EXPECT_EQ(limited.mainText(), "01234567890128");
    EXPECT_EQ(limited.make().data, zintDataBar(BARCODE_DBAR_LTD, "0123456789012").data);

    // An empty text still gives a symbol, since make() encodes the repair, thirteen zeros, and not
    // the stored text.
    omni.setMainText("");
    limited.setMainText("");
    EXPECT_EQ(omni.make().data, zintDataBar(BARCODE_DBAR_OMN, "0000000000000").data);
    EXPECT_EQ(limited.make().data, zintDataBar(BARCODE_DBAR_LTD, "0000000000000").data);

    // Truncated shares the symbology of the omnidirectional kind; the two differ in the height
    // drawn, not in the encoded data.
    EXPECT_EQ(DataBarTruncatedGenerator().make().data, zintDataBar(BARCODE_DBAR_OMN, "1234567890123").data);
    EXPECT_EQ(DataBarOmniStackedGenerator().make().data, zintDataBar(BARCODE_DBAR_OMNSTK, "1234567890123").data);
    EXPECT_EQ(DataBarStackedGenerator().make().data, zintDataBar(BARCODE_DBAR_STK, "1234567890123").data);
}

TEST(DataBarFixedLengthGenerators, CheckDigit)
{
    const DataBarOmniGenerator generator;
    char out = 'x';
    // The sum over 1234567890123 is 109, so 1 completes it to 110.
    EXPECT_EQ(generator.crc("12345678901231", &out), 0);
    EXPECT_EQ(out, '1');
    // On a mismatch the out parameter receives the computed digit, not the one found in the text.
    EXPECT_EQ(generator.crc("12345678901234", &out), 2);
    EXPECT_EQ(out, '1');
    // Weights 3, 1, ... from the left over at most 13 characters; the last one is the one tested.
    EXPECT_EQ(generator.crc("21234567890122", nullptr), 0);
    // Both characters are summed although the last is also the one tested: 1 * 3 + 2 * 1 = 5 gives
    // check digit 5, which is not 2.
    EXPECT_EQ(generator.crc("12", &out), 2);
    EXPECT_EQ(out, '5');
    // With nothing to sum the digit is 0, but there is no last character to match it, so the
    // result is still a mismatch.
    EXPECT_EQ(generator.crc("", &out), 2);
    EXPECT_EQ(out, '0');
}

TEST(DataBarFixedLengthGenerators, DefaultsAndHeights)
{
    // The rows of a kind add up to its height, for example 1.27 + 0.254 + 1.778 = 3.302 for the
    // stacked one.
    const struct
    {
        std::shared_ptr<BaseDataBarGenerator> generator;
        double textSize;
        double height;
        std::vector<double> rows;
        bool heightSetting;
    } kinds[] = {
        {std::make_shared<DataBarOmniGenerator>(), 8, 8.382, {8.382}, true},
        {std::make_shared<DataBarTruncatedGenerator>(), 8, 3.302, {3.302}, true},
        {std::make_shared<DataBarOmniStackedGenerator>(), 8, 17.526, {8.382, 0.254, 0.254, 0.254, 8.382}, true},
        {std::make_shared<DataBarStackedGenerator>(), 4, 3.302, {1.27, 0.254, 1.778}, false},
        {std::make_shared<DataBarLimitedGenerator>(), 8, 2.54, {2.54}, true},
    };
    for (const auto& kind : kinds) {
        BaseDataBarGenerator& generator = *kind.generator;
        SCOPED_TRACE(generator.mainText() + " " + std::to_string(kind.height));
        EXPECT_EQ(generator.Validate(), Validation::Ok);
        EXPECT_EQ(generator.humanReadableTextSize(), kind.textSize);
        EXPECT_EQ(generator.getDefHumanReadableTextSize(), kind.textSize);
        EXPECT_EQ(generator.humanReadableTextFontFamily(), "Barcode_OCRB");
        EXPECT_EQ(generator.humanReadableTextFontStyle(), "Regular");
        EXPECT_TRUE(generator.simpleTextBelow());
        EXPECT_EQ(generator.simpleTextDistance(), 1.0);
        EXPECT_EQ(generator.widthAdjustment(), 0);

        // make() counts modules; at 0.254 mm each this is the width of the bars alone.
        const double bars = generator.make().width * 0.254;
        // The wider of bars and text sets the width: the text takes 16.8 mm at size 8 and 8.4 mm
        // at size 4. The height adds the 1 mm text distance and the 3 mm line.
        const Size size = generator.size(&kMeasurement);
        // 14 characters, 1.5 mm each at text size 10.
        EXPECT_DOUBLE_EQ(size.width, std::max(bars, 14 * 0.15 * kind.textSize));
        EXPECT_NEAR(size.height, kind.height + 1 + 3, 1e-9);

        RecordingCanvas canvas;
        generator.draw(&canvas, &kMeasurement, {});
        EXPECT_EQ(rowHeightsDrawn(canvas), kind.rows);
        ASSERT_EQ(canvas.texts.size(), 1u);
        EXPECT_EQ(canvas.texts[0].text, generator.fixedMainText());
        EXPECT_NEAR(canvas.texts[0].position.y, kind.height + 1, 1e-9);

        generator.setShowHumanReadableText(false);
        EXPECT_NEAR(generator.size(&kMeasurement).height, kind.height, 1e-9);
        EXPECT_DOUBLE_EQ(generator.size(&kMeasurement).width, bars);
        // The plain stacked kind has no adjustable bar height, so the cast must fail for it and
        // succeed for the others.
        EXPECT_EQ(dynamic_cast<IBarHeight*>(&generator) != nullptr, kind.heightSetting);
    }
}

TEST(DataBarFixedLengthGenerators, StackedOmnidirectionalRowsShareTheBarHeight)
{
    DataBarOmniStackedGenerator generator;
    generator.setAutoBarHeight(false);
    generator.setBarHeight(10);
    generator.setShowHumanReadableText(false);
    RecordingCanvas canvas;
    generator.draw(&canvas, nullptr, {});
    // The three thin rows keep their 0.254 mm and the two tall ones halve the rest: (10 - 0.762) /
    // 2 = 4.619.
    EXPECT_EQ(rowHeightsDrawn(canvas), (std::vector<double>{4.619, 0.254, 0.254, 0.254, 4.619}));
    EXPECT_DOUBLE_EQ(generator.size(nullptr).height, 10);

    // Half a millimetre is less than the 0.762 mm of the thin rows. The tall rows then come out as
    // for a height of 1 mm, (1 - 0.762) / 2 = 0.119, and not negative.
    generator.setBarHeight(0.5);
    RecordingCanvas thinnest;
    generator.draw(&thinnest, nullptr, {});
    EXPECT_EQ(rowHeightsDrawn(thinnest), (std::vector<double>{0.119, 0.254, 0.254, 0.254, 0.119}));
}
