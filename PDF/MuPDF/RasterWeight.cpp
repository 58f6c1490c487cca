/*
 * Weighs a page's images by running its content through a MuPDF device that paints nothing. The
 * three image callbacks all pass to addImage, which adds to the weight kept behind the device, and
 * that sum is the result once the run has ended.
 */
#include "PDF/MuPDF/RasterWeight.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/PageTree.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace mupdf {
namespace {

struct WeightDevice
{
    // Must stay the first member: MuPDF hands the callbacks a pointer to it, and addImage casts
    // that back to the whole struct.
    fz_device super;
    double weight;
};

void addImage(fz_device* device, const fz_image* image, fz_matrix ctm)
{
    const fz_rect bounds = fz_transform_rect(fz_unit_rect, ctm);
    // Each side is compared by itself: 100 x 50 pixels drawn at 200 x 20 points count 200 * 50 =
    // 10000.
    const double width = std::max<double>(bounds.x1 - bounds.x0, image->w);
    const double height = std::max<double>(bounds.y1 - bounds.y0, image->h);
    reinterpret_cast<WeightDevice*>(device)->weight += width * height;
}

void fillImage(fz_context*, fz_device* device, fz_image* image, fz_matrix ctm, float, fz_color_params)
{
    addImage(device, image, ctm);
}

void fillImageMask(fz_context*, fz_device* device, fz_image* image, fz_matrix ctm, fz_colorspace*, const float*, float,
                   fz_color_params)
{
    addImage(device, image, ctm);
}

void clipImageMask(fz_context*, fz_device* device, fz_image* image, fz_matrix ctm, fz_rect)
{
    addImage(device, image, ctm);
}

} // namespace

double measureRastersWeight(pdf_document* document, std::uint64_t index)
{
    PageHandle page = loadParsedPage(document, index);
    auto* device = guarded([&](fz_context* ctx) {
        auto* d = reinterpret_cast<WeightDevice*>(fz_new_device_of_size(ctx, sizeof(WeightDevice)));
        // Kinds of drawing without a callback here, such as text and paths, add nothing.
        d->super.fill_image = fillImage;
        d->super.fill_image_mask = fillImageMask;
        d->super.clip_image_mask = clipImageMask;
        d->weight = 0;
        return d;
    });
    DeviceHandle deviceHandle(&device->super);
    pdf_page* loaded = page.get();
    // Run in the page's own user space: undo the transform MuPDF puts in front.
    guarded([&](fz_context* ctx) {
        fz_matrix pageTransform;
        pdf_page_transform(ctx, loaded, nullptr, &pageTransform);
        pdf_run_page_contents(ctx, loaded, &device->super, fz_invert_matrix(pageTransform), nullptr);
        fz_close_device(ctx, &device->super);
    });
    return device->weight;
}

} // namespace mupdf
