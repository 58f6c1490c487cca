#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Objects/OStreamParams.h"

#include <cstdint>

namespace pdf {

// Writer of a new PDF. Per page: beginPage, setPageBox for further boxes, the
// drawing operations in painting order, endPage; finalizeAndReturnDocument once
// at the end.
class IPDFOStream
{
public:
    virtual ~IPDFOStream() = default;
    virtual void beginPage(const RectTemplate<double>& mediaBox, eRotation rotation) = 0;
    virtual void setPageBox(ePageBoxType type, const RectTemplate<double>& box) = 0;
    virtual void addPage(const OStreamPageParams& params) = 0;
    virtual void addPageFreeform(const OStreamPageParamsEx& params) = 0;
    virtual void addLine(const OStreamLineParams& params) = 0;
    virtual void addRect(const OStreamRectParams& params) = 0;
    // The bytes of image data the page now carries for the bitmap.
    virtual std::int32_t addBitmap(const OStreamBitmapParams& params) = 0;
    virtual void addImage(const OStreamImageParams& params) = 0;
    virtual void addPath(const OStreamPathParams& params) = 0;
    virtual void addGlyphs(const OStreamGlyphsParams& params) = 0;
    virtual void endPage() = 0;
    virtual IPDFDocumentPtr finalizeAndReturnDocument() = 0;
};

} // namespace pdf
