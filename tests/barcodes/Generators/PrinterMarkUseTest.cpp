/*
 * Creates a generator by id, configures it through whichever setting interfaces it implements, and
 * checks the rectangles it draws at the origin. drawnAsTheMarkDoes runs that sequence once per
 * call with a fresh generator and canvas, and the tests look at the count, the heights or, through
 * boundsOf, the overall extent. Sizes enter the library in millimetres and leave the canvas in
 * points, so the expected numbers are points.
 */
#include "barcodes/GeneratorsFactory.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/MainText.h"

#include <gtest/gtest.h>

#include <algorithm>

// The barcode printer's mark drives the library through the factory and the
// setting interfaces only, with a canvas that keeps rectangles in points and
// a text measurement that answers zeros.
using namespace BarcodesLib;

namespace {

// 25.4 / 72 rounded to nine decimals. A 72 pt size comes back about 5e-8 too large, so sizes are
// compared within 1e-6, while positions at 0 can use 1e-9.
constexpr double kMmPerPoint = 0.352777778;

struct PointRect
{
    double x, y, width, height;
};

class MarkCanvas final : public ICanvas
{
public:
    void drawText(const std::string&, const Point&, const TextFont&, double, int, int) override { }
    void fillRect(int, double x, double y, double width, double height, double) override
    {
        rects.push_back({x * 72 / 25.4, y * 72 / 25.4, width * 72 / 25.4, height * 72 / 25.4});
    }

    std::vector<PointRect> rects;
};

class ZeroTextMeasurement final : public ITextMeasurement
{
public:
    TextMetrics fitTextToWidth(const std::string&, const std::string&, const std::string&, int, double) const override
    {
        return {0, 0, 0, 1.0};
    }
    TextMetrics measureText(const std::string&, const std::string&, const std::string&, int, double) const override
    {
        return {0, 0, 0, 1.0};
    }
};

// The mark's calls for a symbol `heightPt` high; Code 39 is drawn at 1 / scale.
std::vector<PointRect> drawnAsTheMarkDoes(const std::string& id, const std::string& text, double heightPt,
                                          double scale = 1)
{
    const GeneratorsFactory factory;
    const std::shared_ptr<IGenerator> generator = factory.create(id);
    // A reference cast throws std::bad_cast for a kind without a main text. The pointer casts
    // below give null instead, and that setting is skipped.
    dynamic_cast<IMainText&>(*generator).setMainText(text);
    if (auto* humanReadable = dynamic_cast<IHumanReadableText*>(generator.get()))
        humanReadable->setShowHumanReadableText(false);
    if (auto* bars = dynamic_cast<IBarHeight*>(generator.get())) {
        bars->setAutoBarHeight(false);
        // With 36 pt at scale 2 this sets 18 pt, or 6.35 mm, and the Code 39 test expects bars 18
        // high.
        bars->setBarHeight(heightPt / scale * kMmPerPoint);
    }
    if (auto* twoD = dynamic_cast<IGenerator2D*>(generator.get()))
        twoD->setSymbolWidth(heightPt * kMmPerPoint);
    MarkCanvas canvas;
    const ZeroTextMeasurement measurement;
    generator->draw(&canvas, &measurement, {0, 0});
    return canvas.rects;
}

PointRect boundsOf(const std::vector<PointRect>& rects)
{
    // The start values lie beyond real coordinates so that the first rectangle replaces them. An
    // empty list would give a width and height of -2e9, so callers check for rectangles first.
    PointRect bounds{1e9, 1e9, 0, 0};
    double right = -1e9, bottom = -1e9;
    for (const PointRect& rect : rects) {
        bounds.x = std::min(bounds.x, rect.x);
        bounds.y = std::min(bounds.y, rect.y);
        right = std::max(right, rect.x + rect.width);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    return {bounds.x, bounds.y, right - bounds.x, bottom - bounds.y};
}

} // namespace

TEST(PrinterMarkUse, EncodableTextsGiveRectangles)
{
    const std::vector<PointRect> code39 = drawnAsTheMarkDoes("code-39", "JOB 4711 SHEET 3", 36, 2);
    ASSERT_FALSE(code39.empty());
    for (const PointRect& bar : code39) {
        EXPECT_NEAR(bar.y, 0, 1e-9);
        EXPECT_NEAR(bar.height, 18, 1e-6);
    }

    for (const char* id : {"qr-code", "datamatrix"}) {
        const std::vector<PointRect> rects = drawnAsTheMarkDoes(id, "job.pdf 3/12", 72);
        ASSERT_FALSE(rects.empty()) << id;
        const PointRect bounds = boundsOf(rects);
        EXPECT_NEAR(bounds.x, 0, 1e-9) << id;
        EXPECT_NEAR(bounds.y, 0, 1e-9) << id;
        EXPECT_NEAR(bounds.width, 72, 1e-6) << id;
        EXPECT_NEAR(bounds.height, 72, 1e-6) << id;
    }
}

TEST(PrinterMarkUse, TwoDimensionalKindsDrawNothingForTextsTheyCannotEncode)
{
    for (const char* id : {"qr-code", "datamatrix"}) {
        EXPECT_TRUE(drawnAsTheMarkDoes(id, "", 72).empty()) << id;
        // 5000 bytes exceed the largest symbol of either kind.
        EXPECT_TRUE(drawnAsTheMarkDoes(id, std::string(5000, 'x'), 72).empty()) << id;
    }
}

// A Code 39 character has five bars, so the two patterns make 10 rectangles. The second text holds
// only characters outside the Code 39 set and ends up like the empty one.
TEST(PrinterMarkUse, Code39DrawsItsEmptySymbolForATextWithNothingToEncode)
{
    // The mark itself must leave such a symbol out; the library draws the
    // start/stop pattern twice.
    for (const char* text : {"", "[]^"})
        EXPECT_EQ(drawnAsTheMarkDoes("code-39", text, 36).size(), 10u) << text;
}
