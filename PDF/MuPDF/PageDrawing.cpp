/*
 * Renders a page's content straight into the caller's pixels: a MuPDF pixmap is wrapped around
 * them, and a draw device runs the content over whatever they already hold, as nothing is cleared
 * first.
 */
#include "PDF/MuPDF/PageDrawing.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

namespace mupdf {

void drawPageContents(pdf_page* page, float userUnit, const pdf::Transform2D& matrix, const PixelSurface& surface)
{
    const fz_matrix given{float(matrix.a), float(matrix.b), float(matrix.c),
                          float(matrix.d), float(matrix.e), float(matrix.f)};
    guarded([&](fz_context* ctx) {
        fz_colorspace* space = surface.format == PixelSurface::Format::BGR ? fz_device_bgr(ctx) : fz_device_rgb(ctx);
        const int alpha = surface.format == PixelSurface::Format::RGBAPremultiplied ? 1 : 0;
        fz_pixmap* pixmap = fz_new_pixmap_with_data(ctx, space, surface.width, surface.height, nullptr, alpha,
                                                    surface.stride, surface.samples);
        fz_device* device = nullptr;
        // fz_try rests on setjmp, so a local assigned inside the block has to be marked, or the
        // cleanup after an error could see a stale pointer.
        fz_var(device);
        fz_try(ctx) {
            // Undo MuPDF's page transform, scale user space units to points,
            // then turn the y axis down the rows.
            fz_matrix pageTransform;
            pdf_page_transform(ctx, page, nullptr, &pageTransform);
            // With a height of 100, y = 0 lands on 100, the lower edge of the last row, and y =
            // 100 on 0, the top edge.
            const fz_matrix flip{1, 0, 0, -1, 0, float(surface.height)};
            const fz_matrix ctm = fz_concat(
                fz_concat(fz_concat(fz_invert_matrix(pageTransform), fz_scale(userUnit, userUnit)), given), flip);
            device = fz_new_draw_device(ctx, fz_identity, pixmap);
            pdf_run_page_contents_with_usage(ctx, page, device, ctm, "View", nullptr);
            fz_close_device(ctx, device);
        }
        fz_always(ctx) {
            fz_drop_device(ctx, device);
            fz_drop_pixmap(ctx, pixmap);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
    });
}

} // namespace mupdf
