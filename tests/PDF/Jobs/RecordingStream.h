#pragma once

#include "PDF/Objects/IPDFOStream.h"

#include <string>
#include <vector>

namespace pdf::test {

// An output stream that keeps every call: as one line of text each, and the rectangles,
// paths and glyphs as they came.
class RecordingStream : public IPDFOStream
{
public:
    void beginPage(const RectTemplate<double>& mediaBox, eRotation rotation) override;
    void setPageBox(ePageBoxType type, const RectTemplate<double>& box) override;
    // "page <index> of <file name> [target] from [source] angle <degrees>".
    void addPage(const OStreamPageParams& params) override;
    void addPageFreeform(const OStreamPageParamsEx& params) override;
    void addLine(const OStreamLineParams& params) override;
    void addRect(const OStreamRectParams& params) override;
    std::int32_t addBitmap(const OStreamBitmapParams& params) override;
    // "image <index> of <file name> [target] angle <degrees>", " tile" when tiled.
    void addImage(const OStreamImageParams& params) override;
    // "path <element count> <colour>".
    void addPath(const OStreamPathParams& params) override;
    // "glyphs <glyph count> <colour>".
    void addGlyphs(const OStreamGlyphsParams& params) override;
    void endPage() override;
    IPDFDocumentPtr finalizeAndReturnDocument() override;

    // The first word of every call.
    std::vector<std::string> kinds() const;

    std::vector<std::string> calls;
    std::vector<OStreamRectParams> rects;
    std::vector<OStreamPathParams> paths;
    std::vector<OStreamGlyphsParams> glyphs;
};

// "none" for no colour.
std::string colorText(const ColorPtr& color);

} // namespace pdf::test
