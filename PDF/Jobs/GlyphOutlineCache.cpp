#include "PDF/Jobs/GlyphOutlineCache.h"

#include <QPainterPath>
#include <QRawFont>

namespace pdf {

GlyphOutlineCache& GlyphOutlineCache::instance()
{
    static GlyphOutlineCache cache;
    return cache;
}

std::shared_ptr<const GlyphOutlineCache::Outline> GlyphOutlineCache::outline(const QRawFont& font, quint32 glyph)
{
    const QString face = font.familyName() + '\n' + font.styleName() + '\n' + QString::number(font.pixelSize(), 'g', 17);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& cached = m_outlines[{face, glyph}];
    if (cached)
        return cached;
    const QPainterPath path = font.pathForGlyph(glyph);
    auto made = std::make_shared<Outline>();
    made->fillRule =
        path.fillRule() == Qt::OddEvenFill ? OStreamPathParams::EvenOdd : OStreamPathParams::NonZeroWinding;
    made->elements.reserve(std::size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        made->elements.push_back({static_cast<OStreamPathElement::Type>(element.type), {element.x, element.y}});
    }
    made->bounds = path.boundingRect();
    cached = made;
    return cached;
}

} // namespace pdf
