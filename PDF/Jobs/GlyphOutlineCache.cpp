/*
 * Converts font glyphs to path outlines and keeps them for reuse across the process. A request
 * selects the table of its font face and size, makes the glyphs it lacks and returns shared
 * pointers in the order asked, all under one lock.
 */
#include "PDF/Jobs/GlyphOutlineCache.h"

#include <QPainterPath>
#include <QRawFont>

namespace pdf {

GlyphOutlineCache& GlyphOutlineCache::instance()
{
    static GlyphOutlineCache cache;
    return cache;
}

namespace {

GlyphOutlineCache::OutlinePtr outlineOf(const QRawFont& font, quint32 glyph)
{
    const QPainterPath path = font.pathForGlyph(glyph);
    auto made = std::make_shared<GlyphOutlineCache::Outline>();
    made->fillRule =
        path.fillRule() == Qt::OddEvenFill ? OStreamPathParams::EvenOdd : OStreamPathParams::NonZeroWinding;
    auto elements = std::make_shared<std::vector<OStreamPathElement>>();
    elements->reserve(std::size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        // The element type is carried over by number, so both enumerations must give the same
        // values to the same kinds of element.
        elements->push_back({static_cast<OStreamPathElement::Type>(element.type), {element.x, element.y}});
    }
    made->elements = std::move(elements);
    made->bounds = path.boundingRect();
    return made;
}

} // namespace

std::vector<GlyphOutlineCache::OutlinePtr> GlyphOutlineCache::outlines(const QRawFont& font,
                                                                       const QVector<quint32>& glyphs)
{
    // Line breaks keep family and style from running together, and 17 significant digits keep
    // different pixel sizes apart.
    const QString face =
        font.familyName() + '\n' + font.styleName() + '\n' + QString::number(font.pixelSize(), 'g', 17);
    std::vector<OutlinePtr> found;
    found.reserve(std::size_t(glyphs.size()));
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<quint32, OutlinePtr>& ofFace = m_outlines[face];
    for (const quint32 glyph : glyphs) {
        // A new glyph starts as a null pointer in the map and is filled once; a repeated glyph
        // gets the same outline.
        OutlinePtr& cached = ofFace[glyph];
        if (!cached)
            cached = outlineOf(font, glyph);
        found.push_back(cached);
    }
    return found;
}

} // namespace pdf
