/*
 * Runs every kind the factory lists against each hostile text with a fresh generator per pair. The
 * text goes in through whichever interface the kind offers, then Validate, size and draw are
 * called in turn, and the recorded rectangles are held against the size reported for the same
 * measurement and origin.
 */
#include "barcodes/GeneratorsFactory.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/gs1/GS1Data.h"

#include "tests/barcodes/support/FixedTextMeasurement.h"
#include "tests/barcodes/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

// Every kind takes any bytes as its text: no crash, a validation code, and a
// drawing inside the size it reports.
using namespace BarcodesLib;

namespace {

std::vector<std::pair<std::string, std::string>> hostileTexts()
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // Texts with NUL bytes are built with an explicit length, since a string made from a plain
    // literal would end at the first NUL.
    return {
        {"empty", ""},
        {"10,000 bytes", std::string(10000, '7')},
        {"10,000 mixed bytes", std::string(5000, 'a') + std::string(5000, '\xe9')},
        {"invalid UTF-8", "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC\xF8\xA1\xA1\xA1\xA1\xFF"},
        {"NUL bytes", std::string("A\0B\0\0C", 6)},
        {"only NUL", std::string(1, '\0')},
        {"all 256 byte values", everyByte},
    };
}

// The element-list kinds take the text as data and as an AI.
void setText(IGenerator& generator, const std::string& text)
{
    if (auto* mainText = dynamic_cast<IMainText*>(&generator)) {
        mainText->setMainText(text);
        return;
    }
    auto* elements = dynamic_cast<IGS1Data*>(&generator);
    // Keeps a kind with neither interface from being dereferenced as null. The assertion leaves
    // just this helper, not the calling test.
    ASSERT_NE(elements, nullptr);
    elements->setGS1Items({{0, "10", text}, {0, text, text}, {0, "8010", text}, {0, "01", text}});
}

bool isValidationCode(int code)
{
    // Codes 12 and 13 count as failures, as do negative ones.
    return (code >= 0 && code <= 11) || code == 14;
}

} // namespace

TEST(HostileTexts, EveryKindAnswersWithoutCrashing)
{
    const GeneratorsFactory factory;
    const BarcodesTest::FixedTextMeasurement measurement(1.5, 3);
    const Point origin{5, 7};
    for (const Generator& kind : factory.all()) {
        for (const auto& [label, text] : hostileTexts()) {
            SCOPED_TRACE(kind.id + ", " + label);
            const std::shared_ptr<IGenerator> generator = factory.create(kind.id);
            setText(*generator, text);

            EXPECT_TRUE(isValidationCode(generator->Validate()));
            const Size size = generator->size(&measurement);
            // Checked before the bounds below, because an infinite size would let any rectangle
            // pass them.
            ASSERT_TRUE(std::isfinite(size.width) && std::isfinite(size.height));
            EXPECT_GE(size.width, 0);
            EXPECT_GE(size.height, 0);

            BarcodesTest::RecordingCanvas canvas;
            generator->draw(&canvas, &measurement, origin);
            EXPECT_EQ(canvas.badOnes, 0);
            for (const auto& rect : canvas.rects) {
                EXPECT_GT(rect.width, 0);
                EXPECT_GT(rect.height, 0);
                // The edges are sums of rounded products, so all four bounds allow 1e-9, while
                // width and height must be strictly positive.
                EXPECT_GE(rect.x, origin.x - 1e-9);
                EXPECT_GE(rect.y, origin.y - 1e-9);
                EXPECT_LE(rect.x + rect.width, origin.x + size.width + 1e-9);
                EXPECT_LE(rect.y + rect.height, origin.y + size.height + 1e-9);
            }
        }
    }
}
