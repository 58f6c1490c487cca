#pragma once

#include "PDF/Objects/OStreamParams.h"

#include <QRectF>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

class QRawFont;

namespace pdf {

// The outline of each glyph of a font at a size, made once per process: the
// font engine hints a glyph every time it outlines one, which costs far more
// than drawing it, and sheets repeat the same few glyphs. Any thread may ask.
class GlyphOutlineCache
{
public:
    struct Outline
    {
        OStreamPathParams::FillRule fillRule = OStreamPathParams::EvenOdd;
        // In the font engine's space: the glyph's origin at 0, y downwards.
        std::vector<OStreamPathElement> elements;
        QRectF bounds;
    };

    // The one the outline presenters of the process share.
    static GlyphOutlineCache& instance();

    // Never changed once made; no elements for a glyph without ink.
    std::shared_ptr<const Outline> outline(const QRawFont& font, quint32 glyph);

private:
    std::mutex m_mutex;
    // By the font's family, style and pixel size, and the glyph's index.
    std::map<std::pair<QString, quint32>, std::shared_ptr<const Outline>> m_outlines;
};

} // namespace pdf
