#pragma once

#include "PDF/Objects/OStreamParams.h"

#include <QRectF>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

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
        OStreamOutline elements;
        QRectF bounds;
    };

    // The one the outline presenters of the process share.
    static GlyphOutlineCache& instance();

    using OutlinePtr = std::shared_ptr<const Outline>;

    // The outlines of the glyphs, in their order; never changed once made, and
    // without elements for a glyph without ink.
    std::vector<OutlinePtr> outlines(const QRawFont& font, const QVector<quint32>& glyphs);

private:
    std::mutex m_mutex;
    // By the font's family, style and pixel size, then the glyph's index.
    std::map<QString, std::map<quint32, OutlinePtr>> m_outlines;
};

} // namespace pdf
