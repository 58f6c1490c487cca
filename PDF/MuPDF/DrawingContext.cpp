#include "PDF/MuPDF/DrawingContext.h"

#include "PDF/MuPDF/BrokenImages.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Page.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/Objects/PDFBitmapQt.h"
#include "toolbox/logger/log.h"

#include <mupdf/pdf.h>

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
    m_image.fill(QColor(color.r, color.g, color.b, m_transparent ? color.a : 255));
}

void DrawingContext::drawPage(const pdf::IPDFPageConstPtr& page, const pdf::Transform2D& matrix)
{
    const auto& source = dynamic_cast<const Page&>(*page);
    const MessageScope scope(source.document().messages());
    pdf_document* document = source.document().getDocument();
    PageHandle loaded = loadParsedPage(document, source.getIndex());
    if (m_image.isNull())
        throw toolbox::error::exception("Failed to create fz_pixmap.", false);
    const BrokenImageStandIns standIns(document, source.dictionary());

    // MuPDF draws premultiplied alpha; the surface keeps straight alpha.
    if (m_transparent)
        m_image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    const int width = m_image.width();
    const int height = m_image.height();
    const int stride = int(m_image.bytesPerLine());
    unsigned char* samples = m_image.bits(); // detaches from bitmaps taken before
    const int alpha = m_transparent ? 1 : 0;
    pdf_page* content = loaded.get();
    const float unit = float(source.userUnit());
    const fz_matrix given{float(matrix.a), float(matrix.b), float(matrix.c),
                          float(matrix.d), float(matrix.e), float(matrix.f)};
    std::string failure;
    try {
        guarded([&](fz_context* ctx) {
            fz_colorspace* space = m_transparent ? fz_device_rgb(ctx) : fz_device_bgr(ctx);
            fz_pixmap* pixmap = fz_new_pixmap_with_data(ctx, space, width, height, nullptr, alpha, stride, samples);
            fz_device* device = nullptr;
            fz_var(device);
            fz_try(ctx) {
                // The caller's matrix acts on the page's own space in points, y
                // up from the bottom edge: undo MuPDF's page transform first,
                // scale user space units to points, then turn the y axis down
                // the image.
                fz_matrix pageTransform;
                pdf_page_transform(ctx, content, nullptr, &pageTransform);
                const fz_matrix flip{1, 0, 0, -1, 0, float(height)};
                const fz_matrix ctm = fz_concat(
                    fz_concat(fz_concat(fz_invert_matrix(pageTransform), fz_scale(unit, unit)), given), flip);
                device = fz_new_draw_device(ctx, fz_identity, pixmap);
                pdf_run_page_contents_with_usage(ctx, content, device, ctm, "View", nullptr);
                fz_close_device(ctx, device);
            }
            fz_always(ctx) {
                fz_drop_device(ctx, device);
                fz_drop_pixmap(ctx, pixmap);
            }
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
    } catch (const Error& error) {
        // What was drawn before the failure stays, as viewers show it.
        failure = error.what();
    }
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
