/*
 * Turns pages into bitmaps and writes a bitmap back out as a page. `rasterSize` picks the pixel
 * size from the rotated crop box, a resolution and two side limits. `renderPage` draws a page box
 * into a bitmap of a given size, and `writeRasterPage` puts a bitmap on a new output page that
 * repeats the source page's boxes and rotation.
 */
#include "PDF/Objects/Services.h"

#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageBoxes.h"

#include <algorithm>
#include <stdexcept>

namespace pdf {

IPDFBitmapPtr Services::renderPage(const IPDFPageConstPtr& page, const SizeTemplate<int>& size, ePageBoxType box)
{
    const IPDFLibraryPtr engine = library();
    if (!engine)
        throw std::logic_error("The PDF services are not initialised.");

    const RectTemplate<double> unrotated = page->getBox(box);
    const RectTemplate<double> shown = rotatedPageBox(*page, box);
    const IPDFDrawingContextPtr context = engine->createDrawingContext(size, false);
    context->clear(ColorRGB{255, 255, 255, 255});

    // The order matters: the box corner goes to the origin first, because the turn is given the
    // box's own width and height; only then is the turned result stretched to the pixels.
    Transform2D matrix = Transform2D::translation(-unrotated.x0, -unrotated.y0);
    const int rotation = static_cast<int>(page->getRotation());
    if (rotation != 0)
        matrix.rotate(rotation, unrotated.width(), unrotated.height());
    // The divisor is the rotated box, since the page is already turned here. A size with a zero
    // side, such as the {0, 0} from `rasterSize`, leaves the matrix unscaled.
    if (size.width != 0 && size.height != 0)
        matrix.scale(size.width / shown.width(), size.height / shown.height());
    context->drawPage(page, matrix);
    return context->getBitmap();
}

std::int64_t Services::writeRasterPage(const IPDFOStreamPtr& output, const IPDFPageConstPtr& page,
                                       const IPDFBitmapPtr& bitmap)
{
    const RectTemplate<double> media = page->getBox(ePageBoxType::MediaBox);
    output->beginPage(media, page->getRotation());
    for (ePageBoxType box :
         {ePageBoxType::CropBox, ePageBoxType::BleedBox, ePageBoxType::TrimBox, ePageBoxType::ArtBox})
        output->setPageBox(box, page->getBox(box));

    // The bitmap shows the crop box turned; turning it back makes it upright once
    // the page's own rotation applies.
    const RectTemplate<double> crop = page->getBox(ePageBoxType::CropBox);
    Transform2D matrix;
    // The turn takes place in a square of side 1, so the scale after it can use the unrotated crop
    // width and height.
    matrix.rotate(-static_cast<int>(page->getRotation()), 1, 1);
    matrix.scale(crop.width(), crop.height());
    matrix.translate(crop.x0, crop.y0);
    const std::int64_t stored = output->addBitmap(OStreamBitmapParams{bitmap, matrix});
    output->endPage();
    return stored;
}

SizeTemplate<int> Services::rasterSize(const IPDFPageConstPtr& page, int minShortSide, int maxLongSide, double dpi)
{
    const RectTemplate<double> crop = rotatedPageBox(*page, ePageBoxType::CropBox);
    const double pixelsPerPoint = dpi / 72.0;
    const double width = crop.width() * pixelsPerPoint;
    const double height = crop.height() * pixelsPerPoint;
    // Written as a negation so that a NaN side also ends here, and so that neither division below
    // meets a zero side.
    if (!(width > 0 && height > 0))
        return {0, 0};

    const double shortSide = std::min(width, height);
    const double longSide = std::max(width, height);
    // Both factors come from the unscaled size, so with both the long side ends above the maximum.
    const double raise = minShortSide > shortSide ? minShortSide / shortSide : 1.0;
    const double lower = longSide > maxLongSide ? maxLongSide / longSide : 1.0;
    // Adding 0.5 rounds to the nearest pixel. A crop box of 360 x 720 points at 144 dpi gives 720
    // x 1440; with a maximum long side of 720, `lower` is 0.5 and the result 360 x 720.
    return {int(width * raise * lower + 0.5), int(height * raise * lower + 0.5)};
}

} // namespace pdf
