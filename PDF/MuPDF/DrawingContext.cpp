/*
 * Draws PDF pages through MuPDF straight into the memory of a QImage and hands that image out as a
 * bitmap. The constructor leaves the pixels unset, so clear has to run before the first drawPage.
 * Between calls a transparent image holds straight alpha; drawPage switches to premultiplied alpha
 * only while MuPDF draws.
 */
#include "PDF/MuPDF/DrawingContext.h"

#include "PDF/MuPDF/BrokenImages.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Page.h"
#include "PDF/MuPDF/PageDrawing.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/Objects/PDFBitmapQt.h"
#include "toolbox/logger/log.h"

#include <QColor>

namespace mupdf {

DrawingContext::DrawingContext(const pdf::SizeTemplate<int>& size, bool transparent)
    : IPDFDrawingContext(size)
    , m_image(size.width, size.height, transparent ? QImage::Format_RGBA8888 : QImage::Format_BGR888)
    , m_transparent(transparent)
{
}

pdf::IPDFBitmapPtr DrawingContext::getBitmap() const
{
    return std::make_shared<pdf::PDFBitmapQt>(m_image);
}

void DrawingContext::clear(const pdf::ColorRGB& color)
{
    // An opaque surface ignores the colour's alpha.
    m_image.fill(QColor(color.r, color.g, color.b, m_transparent ? color.a : 255));
}

void DrawingContext::drawPage(const pdf::IPDFPageConstPtr& page, const pdf::Transform2D& matrix)
{
    // A page of another engine ends in std::bad_cast.
    const auto& source = dynamic_cast<const Page&>(*page);
    const MessageScope scope(source.document().messages());
    pdf_document* document = source.document().getDocument();
    PageHandle loaded = loadParsedPage(document, source.getIndex());
    // QImage is null when the size is empty or the memory could not be had.
    if (m_image.isNull())
        throw toolbox::error::exception("Failed to create fz_pixmap.", false);
    // Has to live through the drawing, and its count is read afterwards for the warning.
    const BrokenImageStandIns standIns(document, source.dictionary());

    // MuPDF draws premultiplied alpha; the surface keeps straight alpha.
    if (m_transparent)
        m_image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    // bits() detaches from bitmaps taken before.
    const PixelSurface surface{m_image.bits(), m_image.width(), m_image.height(), int(m_image.bytesPerLine()),
                               m_transparent ? PixelSurface::Format::RGBAPremultiplied : PixelSurface::Format::BGR};
    std::string failure;
    try {
        drawPageContents(loaded.get(), float(source.userUnit()), matrix, surface);
    } catch (const Error& error) {
        // What was drawn before the failure stays, as viewers show it.
        failure = error.what();
    }
    // Also reached after a drawing error, so the format is restored then too. Half-transparent
    // red, (255, 0, 0, 128) in straight alpha, is (128, 0, 0, 128) while premultiplied.
    if (m_transparent)
        m_image.convertTo(QImage::Format_RGBA8888);
    if (standIns.count() > 0)
        toolbox::logger::warn() << "Page with index = " << source.getIndex() << " drawn without its "
                                << standIns.count() << " broken image(s).";
    if (!failure.empty())
        toolbox::logger::warn() << "Page with index = " << source.getIndex()
                                << " drawn only up to an error: " << failure;
}

} // namespace mupdf
