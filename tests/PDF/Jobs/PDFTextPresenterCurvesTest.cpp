/*
 * Checks how a text becomes filled glyph outlines and where they land on the page. The tests build
 * parameters with text(), let a presenter draw into a RecordingStream, and look at the recorded
 * calls in place of a real page. To find the ink, the recorded glyphs are joined into one path,
 * rebuilt as a QPainterPath and carried through the path's matrix. Scale factors live in the
 * process-wide TextScaleCache, which outlasts a single presenter and a single test.
 */
#include "PDF/Jobs/PDFTextPresenterCurves.h"
#include "PDF/Jobs/TextScaleCache.h"
#include "PDF/Objects/ColorUtility.h"

#include "tests/PDF/Jobs/RecordingStream.h"

#include <QFont>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using pdf::RectTemplate;
using pdf::TextDrawParams;
using pdf::test::RecordingStream;

// 2e-9 leaves room for the turns' tiny cosine terms.
constexpr double tolerance = 2e-9;

// A 10-point black text in a target 300 wide and 100 high. Alignment is 0 for left, 1 for centred
// and 2 for right, counted along the reading direction, and the angle is in degrees.
TextDrawParams text(const char* content, std::int32_t angle, std::int32_t alignment)
{
    TextDrawParams params;
    params.text = content;
    params.fontSize = 10;
    params.rectTarget = {100, 200, 400, 300};
    params.angle = angle;
    params.alignment = alignment;
    params.color = pdf::ColorUtility::fromCMYK(0, 0, 0, 1);
    return params;
}

// The outline the path draws, on the page.
RectTemplate<double> inkOnPage(const pdf::OStreamPathParams& path)
{
    QPainterPath outline;
    const auto& elements = path.elements;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const QPointF point(elements[i].point.x, elements[i].point.y);
        switch (elements[i].type) {
        case pdf::OStreamPathElement::MoveTo:
            outline.moveTo(point);
            break;
        case pdf::OStreamPathElement::LineTo:
            outline.lineTo(point);
            break;
        case pdf::OStreamPathElement::CurveTo:
            // A curve takes three elements in a row: this one holds the first control point, and
            // the next two hold the second control point and the end. Hence the jump by two, which
            // keeps CurveData from being met in a well-formed path.
            outline.cubicTo(point, QPointF(elements[i + 1].point.x, elements[i + 1].point.y),
                            QPointF(elements[i + 2].point.x, elements[i + 2].point.y));
            i += 2;
            break;
        case pdf::OStreamPathElement::CurveData:
            break;
        }
    }
    const QRectF bounds = outline.boundingRect();
    // Mapping the bounds instead of the path gives tight bounds for turns by multiples of 90
    // degrees, the angles used here; at a slant the box could be too large.
    return path.matrix.mapBounds({bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
}

class PDFTextPresenterCurves : public ::testing::Test
{
protected:
    // The glyphs of the one call the text gives.
    pdf::OStreamGlyphsParams glyphsOf(const TextDrawParams& params)
    {
        const auto stream = std::make_shared<RecordingStream>();
        pdf::PDFTextPresenterCurves(stream).drawText(params);
        EXPECT_EQ(stream->kinds(), std::vector<std::string>{"glyphs"});
        // A function that returns a value can't use ASSERT, so a missing call is reported above
        // and an empty result stops front() from reading an empty vector.
        return stream->glyphs.empty() ? pdf::OStreamGlyphsParams() : stream->glyphs.front();
    }

    // The ink of the text on the page.
    RectTemplate<double> drawn(const TextDrawParams& params) { return inkOnPage(joinedOutlines(glyphsOf(params))); }

    // The background rectangle of a text centred both ways.
    RectTemplate<double> background(double margin)
    {
        TextDrawParams params = text("Zxy", 0, 1);
        params.centerAcross = true;
        params.backgroundColor = pdf::ColorUtility::fromCMYK(0, 0, 0, 0.1f);
        params.backgroundMargin = margin;
        const auto stream = std::make_shared<RecordingStream>();
        pdf::PDFTextPresenterCurves(stream).drawText(params);
        EXPECT_EQ(stream->kinds(), (std::vector<std::string>{"rect", "glyphs"}));
        return stream->rects.empty() ? RectTemplate<double>() : stream->rects.front().rect;
    }
};

TEST_F(PDFTextPresenterCurves, TheSampleIsAsTallAsTheFontSizeAndMeasuredOncePerSize)
{
    // The scale is chosen so that the ink of this sample, from the top of the Z to the foot of the
    // y, is as high as the font size.
    EXPECT_NEAR(drawn(text("Zxy", 0, 0)).height(), 10, tolerance);
    // The size is in the process-wide cache now: asking again measures nothing.
    const double scale = pdf::TextScaleCache::instance().scale(10, [] {
        ADD_FAILURE() << "measured again";
        return 1.0;
    });
    EXPECT_GT(scale, 0);

    int measured = 0;
    pdf::TextScaleCache cache;
    // 12 is measured once and found the second time. 0.0 and -0.0 compare equal and share an
    // entry, so four requests take two measurements.
    for (double size : {12.0, 12.0, 0.0, -0.0})
        cache.scale(size, [&measured] { return ++measured; });
    EXPECT_EQ(measured, 2);
}

TEST_F(PDFTextPresenterCurves, PlacementAlongTheReadingDirection)
{
    const RectTemplate<double> target = text("", 0, 0).rectTarget;
    const RectTemplate<double> left = drawn(text("Imposed", 0, 0));
    EXPECT_NEAR(left.x0, target.x0, tolerance);
    const RectTemplate<double> right = drawn(text("Imposed", 0, 2));
    EXPECT_NEAR(right.x1, target.x1, tolerance);
    const RectTemplate<double> centred = drawn(text("Imposed", 0, 1));
    EXPECT_NEAR(centred.x0 - target.x0, target.x1 - centred.x1, tolerance);
    // Any other value counts as left.
    const RectTemplate<double> seven = drawn(text("Imposed", 0, 7));
    EXPECT_NEAR(seven.x0, left.x0, tolerance);
    EXPECT_NEAR(seven.y0, left.y0, tolerance);

    // Turned by 90 the text reads downwards from the top; by 270 upwards from the bottom.
    EXPECT_NEAR(drawn(text("Imposed", 90, 0)).y1, target.y1, tolerance);
    EXPECT_NEAR(drawn(text("Imposed", 270, 0)).y0, target.y0, tolerance);
    // At 90 degrees the reading direction runs down the page, so the end of a right-aligned text
    // meets the bottom edge.
    EXPECT_NEAR(drawn(text("Imposed", 90, 2)).y0, target.y0, tolerance);
}

TEST_F(PDFTextPresenterCurves, BackgroundFillsTheTargetOrKeepsItsMargin)
{
    const RectTemplate<double> target = text("", 0, 0).rectTarget;
    // The ink is about 10 high in a target 100 high, which leaves some 45 points above and below;
    // a margin of 2 stays within that, and the target alone is filled.
    const RectTemplate<double> small = background(2);
    EXPECT_NEAR(small.x0, target.x0, tolerance);
    EXPECT_NEAR(small.y0, target.y0, tolerance);
    EXPECT_NEAR(small.x1, target.x1, tolerance);
    EXPECT_NEAR(small.y1, target.y1, tolerance);
    // Past half the free room, each more point of margin widens every side by a point.
    const RectTemplate<double> large = background(400);
    const RectTemplate<double> larger = background(410);
    EXPECT_LT(large.x0, target.x0);
    EXPECT_LT(large.y0, target.y0);
    EXPECT_NEAR(large.x0 - larger.x0, 10, tolerance);
    EXPECT_NEAR(larger.y1 - large.y1, 10, tolerance);
}

TEST_F(PDFTextPresenterCurves, WithoutAColourNothingIsDrawn)
{
    TextDrawParams params = text("Zxy", 0, 0);
    params.backgroundColor = pdf::ColorUtility::fromCMYK(0, 0, 0, 0.1f);
    // Without a text colour the background is dropped too, although one is set.
    params.color = nullptr;
    const auto stream = std::make_shared<RecordingStream>();
    pdf::PDFTextPresenterCurves(stream).drawText(params);
    EXPECT_TRUE(stream->calls.empty());

    // An empty text still has its background, around a box of no size.
    params.color = pdf::ColorUtility::fromCMYK(0, 0, 0, 1);
    params.text.clear();
    // The stream is still empty from the first call, so the calls recorded are this one's. The
    // glyph call is made even with no glyphs to draw.
    pdf::PDFTextPresenterCurves(stream).drawText(params);
    EXPECT_EQ(stream->kinds(), (std::vector<std::string>{"rect", "glyphs"}));
    EXPECT_TRUE(stream->glyphs.front().glyphs.empty());
}

TEST_F(PDFTextPresenterCurves, MeasuringDrawsNothing)
{
    const auto stream = std::make_shared<RecordingStream>();
    pdf::PDFTextPresenterCurves presenter(stream);
    const pdf::SizeTemplate<int> word = presenter.measureText(text("Job", 0, 0));
    const pdf::SizeTemplate<int> words = presenter.measureText(text("Job Job", 0, 0));
    EXPECT_GT(word.width, 0);
    EXPECT_GT(word.height, 0);
    EXPECT_GT(words.width, word.width);
    EXPECT_EQ(words.height, word.height);
    EXPECT_TRUE(stream->calls.empty());
}

TEST_F(PDFTextPresenterCurves, TheFontFieldChangesNothing)
{
    std::vector<pdf::OStreamPathParams> paths;
    for (pdf::eFont font : {pdf::eFont::Courier, pdf::eFont::Helvetica, pdf::eFont::Times}) {
        TextDrawParams params = text("Job 12", 0, 0);
        params.font = font;
        paths.push_back(joinedOutlines(glyphsOf(params)));
    }
    for (const pdf::OStreamPathParams& path : paths) {
        EXPECT_EQ(path.matrix, paths.front().matrix);
        ASSERT_EQ(path.elements.size(), paths.front().elements.size());
        for (std::size_t i = 0; i < path.elements.size(); ++i) {
            EXPECT_EQ(path.elements[i].type, paths.front().elements[i].type);
            EXPECT_EQ(path.elements[i].point, paths.front().elements[i].point);
        }
    }
}

// Together the glyphs draw what the font engine draws for the whole text, and
// a letter met again has the very same outline, which lets the output share it.
// Blanks have no outline and no glyph.
TEST_F(PDFTextPresenterCurves, GlyphsJoinIntoTheTextsOutlineAndRepeatExactly)
{
    const pdf::OStreamGlyphsParams glyphs = glyphsOf(text("sheet 10 of 100", 0, 0));
    // Fifteen characters less three blanks. The indices below count glyphs, not characters: the
    // e's are 2 and 3, the 1 of "10" is 5, its zero is 6, and the last zero is 11.
    ASSERT_EQ(glyphs.glyphs.size(), 12u);
    EXPECT_EQ(glyphs.fillRule, pdf::OStreamPathParams::EvenOdd);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    QPainterPath whole;
    whole.addText(QPointF(0, 0), font, QStringLiteral("sheet 10 of 100"));
    const pdf::OStreamPathParams joined = joinedOutlines(glyphs);
    ASSERT_EQ(joined.elements.size(), std::size_t(whole.elementCount()));
    for (int i = 0; i < whole.elementCount(); ++i) {
        EXPECT_EQ(joined.elements[std::size_t(i)].type, whole.elementAt(i).type);
        // Compared before the matrix is applied: both outlines start at the origin in the font's
        // own coordinates.
        EXPECT_NEAR(joined.elements[std::size_t(i)].point.x, whole.elementAt(i).x, 1e-9);
        EXPECT_NEAR(joined.elements[std::size_t(i)].point.y, whole.elementAt(i).y, 1e-9);
    }

    // "e" of "sheet" and the zeros of "10" and "100".
    const auto sameOutline = [&](std::size_t a, std::size_t b) {
        const auto& first = *glyphs.glyphs[a].outline;
        const auto& second = *glyphs.glyphs[b].outline;
        // The points are compared exactly, since one outline can serve two places only if nothing
        // of the position gets into it. The size goes first because this form of std::equal does
        // not check the length of the second range.
        return first.size() == second.size() &&
               std::equal(first.begin(), first.end(), second.begin(),
                          [](const auto& p, const auto& q) { return p.type == q.type && p.point == q.point; });
    };
    EXPECT_TRUE(sameOutline(2, 3));
    EXPECT_TRUE(sameOutline(6, 11));
    EXPECT_FALSE(sameOutline(5, 6));
    // Equal outlines, different places: the origin carries the position.
    EXPECT_LT(glyphs.glyphs[2].origin.x, glyphs.glyphs[3].origin.x);
}

} // namespace
