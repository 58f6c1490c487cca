#include "PDF/Jobs/PDFTextPresenterCurves.h"

#include "PDF/Jobs/GlyphOutlineCache.h"
#include "PDF/Jobs/TextScaleCache.h"
#include "PDF/Objects/IPDFOStream.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace pdf {

namespace {

QPainterPath outline(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

bool quarterTurned(std::int32_t angle)
{
    return angle == 90 || angle == 270;
}

// Where along the reading direction a run of `length` starts within [from, to].
double alongStart(std::int32_t alignment, double from, double to, double length)
{
    switch (alignment) {
    case 1:
        return from + ((to - from) - length) / 2;
    case 2:
        return to - length;
    default:
        return from;
    }
}

// The text box inside the target for a text of the scaled outline size.
RectTemplate<double> textBox(const TextDrawParams& params, double width, double height)
{
    const RectTemplate<double>& target = params.rectTarget;
    RectTemplate<double> box;
    if (quarterTurned(params.angle)) {
        double bottom = alongStart(params.alignment, target.y0, target.y1, width);
        // Turned by 90 the text reads downwards: its start is at the top.
        if (params.angle == 90)
            bottom = target.y1 - (bottom - target.y0) - width;
        box = {target.x0, bottom, target.x0 + height, bottom + width};
        if (params.centerAcross)
            box = box.translated((target.width() - box.width()) / 2, 0);
    } else {
        const double left = alongStart(params.alignment, target.x0, target.x1, width);
        box = {left, target.y0, left + width, target.y0 + height};
        if (params.centerAcross)
            box = box.translated(0, (target.height() - box.height()) / 2);
    }
    return box;
}

// The text laid out as QPainterPath::addText lays it out (design metrics, the
// baseline at 0, y downwards), one outline per glyph with its origin.
struct Glyphs
{
    OStreamPathParams::FillRule fillRule = OStreamPathParams::EvenOdd;
    std::vector<OStreamGlyph> glyphs;
    QRectF bounds;
};

Glyphs layOut(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    // Kept past endLayout, so that the glyph runs do not shape the text again.
    layout.setCacheEnabled(true);
    QTextOption option = layout.textOption();
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    Glyphs laidOut;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<QPointF> positions = run.positions();
        const auto outlines = GlyphOutlineCache::instance().outlines(run.rawFont(), run.glyphIndexes());
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const GlyphOutlineCache::OutlinePtr& outline = outlines[i];
            if (outline->elements->empty())
                continue;
            const QPointF origin(positions[int(i)].x(), positions[int(i)].y() - line.ascent());
            laidOut.fillRule = outline->fillRule;
            laidOut.glyphs.push_back({outline->elements, {origin.x(), origin.y()}});
            laidOut.bounds |= outline->bounds.translated(origin);
        }
    }
    return laidOut;
}

// One font object per size for the whole process: a font object finds the font
// engine behind it on its first text and keeps it, where a new object would look
// it up again for every text. Qt serialises the engines' lookups, so threads may
// share the objects. Never destroyed: fonts must not outlive the application.
QFont sizedFont(double pointSize)
{
    static std::mutex mutex;
    static auto* const fonts = new std::map<double, QFont>;
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = fonts->find(pointSize);
    if (found == fonts->end()) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(pointSize);
        found = fonts->emplace(pointSize, font).first;
    }
    return found->second;
}

} // namespace

QFont PDFTextPresenterCurves::presenterFont(double pointSize)
{
    const QFont font = sizedFont(pointSize);
    m_scale = TextScaleCache::instance().scale(
        font.pointSizeF(), [&font] { return outline(font, QStringLiteral("Zxy")).boundingRect().height(); });
    return font;
}

SizeTemplate<int> PDFTextPresenterCurves::measureText(const TextDrawParams& params)
{
    const QFontMetrics metrics(presenterFont(params.fontSize));
    const QRect bounds = metrics.boundingRect(QString::fromUtf8(params.text.c_str()));
    return {bounds.width(), bounds.height()};
}

void PDFTextPresenterCurves::drawText(const TextDrawParams& params)
{
    if (!params.color)
        return;
    const QFont font = presenterFont(params.fontSize);
    Glyphs laidOut = layOut(font, QString::fromUtf8(params.text.c_str()));

    // Scaled and turned upright for PDF space: the ink's left edge at 0, the baseline at 0.
    const QRectF& bounds = laidOut.bounds;
    const double width = bounds.width() * m_scale;
    const double height = bounds.height() * m_scale;
    const RectTemplate<double> box = textBox(params, width, height);
    Transform2D matrix(m_scale, 0, 0, -m_scale, -bounds.left() * m_scale, 0);
    if (params.angle != 0)
        matrix.rotate(params.angle, width, height);
    matrix.e += box.x0;
    matrix.f += box.y0;

    if (params.backgroundColor) {
        const RectTemplate<double>& target = params.rectTarget;
        const double ex = std::max((target.width() - box.width()) / 2, params.backgroundMargin);
        const double ey = std::max((target.height() - box.height()) / 2, params.backgroundMargin);
        m_stream->addRect({{box.x0 - ex, box.y0 - ey, box.x1 + ex, box.y1 + ey}, nullptr, 0, params.backgroundColor});
    }

    OStreamGlyphsParams glyphs;
    glyphs.fillRule = laidOut.fillRule;
    glyphs.glyphs = std::move(laidOut.glyphs);
    glyphs.color = params.color;
    glyphs.matrix = matrix;
    glyphs.overprint = params.overprint;
    m_stream->addGlyphs(glyphs);
}

} // namespace pdf
