/*
 * Flattens a text's glyphs into one path, skipping those without an outline.
 */
#include "PDF/Objects/OStreamParams.h"

namespace pdf {

OStreamPathParams joinedOutlines(const OStreamGlyphsParams& params)
{
    OStreamPathParams path;
    path.fillRule = params.fillRule;
    path.color = params.color;
    path.matrix = params.matrix;
    path.overprint = params.overprint;
    for (const OStreamGlyph& glyph : params.glyphs) {
        if (!glyph.outline)
            continue;
        // An element at (2, 3) of a glyph with origin (10, 0) becomes (12, 3); the matrix is
        // passed on unapplied.
        for (const OStreamPathElement& element : *glyph.outline)
            path.elements.push_back(
                {element.type, {element.point.x + glyph.origin.x, element.point.y + glyph.origin.y}});
    }
    return path;
}

} // namespace pdf
