#pragma once

#include "PDF/Objects/IPDFOStream.h"

namespace pdf {

// Reduces box placement and mark tiling to the engine's free-form placement.
class PDFOStreamBase : public IPDFOStream
{
public:
    // Stretches the source box to fill the target; a source box whose placed
    // width or height is zero is skipped with a warning. std::invalid_argument
    // without a page. A page of the preprocessed view is placed by its own boxes
    // and turn but drawn as the source page it shows: engines draw only their own pages.
    void addPage(const OStreamPageParams& params) override;
    // Places the mark by its shown trim box, stretched or tiled along the
    // target; a mark with an empty trim box, or with tiles shorter than a
    // point, is skipped with a warning. std::invalid_argument without a page.
    void addImage(const OStreamImageParams& params) override;
    // Draws the glyphs as one path (joinedOutlines).
    void addGlyphs(const OStreamGlyphsParams& params) override;
};

} // namespace pdf
