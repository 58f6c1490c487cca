#pragma once

#include "PDF/Acrobat/RemoteObject.h"
#include "PDF/Objects/IPDFDrawingContext.h"

namespace acrobat {

// A raster target of a fixed pixel size kept by the plug-in; always opaque.
class DrawingContext : public pdf::IPDFDrawingContext, public RemoteObject<fvpipe::RequestDrawingContextFree>
{
public:
    // Throws std::runtime_error, before asking the plug-in, for a transparent background.
    DrawingContext(TransportPtr transport, const pdf::SizeTemplate<int>& size, bool transparent);

    // The pixels as an RGB888 image; throws std::runtime_error when the plug-in
    // answers with another size.
    pdf::IPDFBitmapPtr getBitmap() const override;
    void clear(const pdf::ColorRGB& color) override;
    // Only pages of this engine's documents.
    void drawPage(const pdf::IPDFPageConstPtr& page, const pdf::Transform2D& matrix) override;
};

} // namespace acrobat
