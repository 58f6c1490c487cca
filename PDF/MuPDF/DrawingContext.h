#pragma once

#include "PDF/Objects/IPDFDrawingContext.h"

#include <QImage>

namespace mupdf {

// A pixel surface that pages of MuPDF documents are rendered onto: blue, green,
// red bytes when opaque; red, green, blue, alpha (not premultiplied) when
// transparent.
class DrawingContext : public pdf::IPDFDrawingContext
{
public:
    DrawingContext(const pdf::SizeTemplate<int>& size, bool transparent);

    pdf::IPDFBitmapPtr getBitmap() const override;
    void clear(const pdf::ColorRGB& color) override;
    // Renders the page's content (never its annotations) over the pixels, with
    // optional content as shown for viewing. The caller holds the document's lock.
    // Images that cannot be read are left out and a content error ends the
    // drawing where it occurs, each with a warning in the log naming the page;
    // a page that cannot be loaded throws.
    void drawPage(const pdf::IPDFPageConstPtr& page, const pdf::Transform2D& matrix) override;

private:
    QImage m_image;
    bool m_transparent;
};

} // namespace mupdf
