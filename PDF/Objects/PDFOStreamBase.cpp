/*
 * Turns box placements, mark tiling and glyphs into the engine's addPageFreeform and addPath.
 * addImage works out one or more target and source pairs and sends each through addPage, which
 * builds the matrix and passes it on with the target's corners. Source boxes are taken in the page
 * as shown, after its own rotation, while the matrix starts from the page's unrotated space. No
 * state is kept between calls.
 */
#include "PDF/Objects/PDFOStreamBase.h"

#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/PageBoxes.h"
#include "toolbox/logger/log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace pdf {

namespace {

// Degrees 0, 90, 180 or 270; negative quarter turns count the other way round,
// anything else is no turn.
int normalizedRotation(eRotation rotation)
{
    switch (static_cast<int>(rotation)) {
    case 90:
    case -270:
        return 90;
    case 180:
    case -180:
        return 180;
    case 270:
    case -90:
        return 270;
    default:
        return 0;
    }
}

// A placement needs its page; refused before anything is placed.
void requirePage(const IPDFPage* page, const char* operation)
{
    if (!page)
        throw std::invalid_argument(std::string("Calling OStream::") + operation + "() without a page to place.");
}

bool usableExtent(double extent)
{
    // The finite test turns away NaN and infinity, which a division by a zero extent produces.
    return std::isfinite(extent) && extent > 0;
}

// Empty when the source box would be placed with no width or no height.
std::optional<Transform2D> placementMatrix(const IPDFPage& page, const RectTemplate<double>& target,
                                           const RectTemplate<double>& source, int rotation, eFlip flip)
{
    const RectTemplate<double> media = page.getBox(ePageBoxType::MediaBox);
    const int pageRotation = static_cast<int>(page.getRotation());

    // The order matters from here on: media box to the origin, page rotation, flip, source box to
    // the origin, requested rotation, then scaling and the move to the target.
    Transform2D matrix = Transform2D::translation(-media.x0, -media.y0);
    if (pageRotation != 0)
        matrix.rotate(pageRotation, media.width(), media.height());

    const int flipBits = static_cast<int>(flip);
    if (flipBits != 0) {
        // The page now stands with its media box from the origin, so the source
        // box's centre is taken relative to the media box too.
        const PointTemplate<double> center = source.translated(-media.x0, -media.y0).center();
        // Mirrors about the source box's centre, so the box keeps its place while its content
        // flips. Bit 1 mirrors x and bit 2 mirrors y; a value of 3 does both.
        matrix.translate(-center.x, -center.y);
        matrix.scale(flipBits & 1 ? -1 : 1, flipBits & 2 ? -1 : 1);
        matrix.translate(center.x, center.y);
    }

    // Brings the source box's corner to the origin. With media.x0 = 10 and source.x0 = 30, the
    // corner stands at 20 after the first translation, and adding 10 - 30 takes it to 0.
    matrix.translate(media.x0 - source.x0, media.y0 - source.y0);
    if (rotation != 0)
        matrix.rotate(rotation, source.width(), source.height());

    // The matrix acts on unrotated page axes, but the source box is measured on the shown page, so
    // a quarter-turned page swaps the sides. A shown box of 200 by 100 on a page turned by 90
    // gives along = 100 and across = 200.
    const bool pageQuarterTurned = pageRotation == 90 || pageRotation == 270;
    const double along = pageQuarterTurned ? source.height() : source.width();
    const double across = pageQuarterTurned ? source.width() : source.height();
    const double placedWidth = std::fabs(matrix.a * along + matrix.c * across);
    const double placedHeight = std::fabs(matrix.b * along + matrix.d * across);
    if (!usableExtent(placedWidth) || !usableExtent(placedHeight))
        return std::nullopt;
    // Width and height scale separately, so the content is stretched when the proportions differ.
    // A placed width of 200 going into a target 100 wide gives a factor of 0.5. The check above
    // keeps zero out of both divisors.
    matrix.scale(target.width() / placedWidth, target.height() / placedHeight);
    matrix.translate(target.x0, target.y0);
    return matrix;
}

} // namespace

void PDFOStreamBase::addPage(const OStreamPageParams& params)
{
    requirePage(params.page.get(), "addPage");
    const std::optional<Transform2D> matrix = placementMatrix(*params.page, params.target, params.sourceBox,
                                                              normalizedRotation(params.rotation), params.flip);
    if (!matrix) {
        toolbox::logger::warn() << "Page " << params.page->getIndex()
                                << " not placed: its source box has no width or no height.";
        return;
    }
    // The view shares the source page's user space, which the matrix maps.
    const auto* view = dynamic_cast<const PDFPageAdapter*>(params.page.get());
    const IPDFPageConstPtr drawn = view ? view->wrappedPage() : params.page;
    const RectTemplate<double>& t = params.target;
    addPageFreeform({drawn, *matrix, {{t.x0, t.y0}, {t.x0, t.y1}, {t.x1, t.y1}, {t.x1, t.y0}}});
}

void PDFOStreamBase::addImage(const OStreamImageParams& params)
{
    requirePage(params.page.get(), "addImage");
    // Taken as shown, with the page's rotation applied, because placementMatrix expects its source
    // box in that form.
    const RectTemplate<double> mark = rotatedPageBox(*params.page, ePageBoxType::TrimBox);
    if (!params.tiled) {
        addPage({params.page, params.target, mark, params.rotation, params.flip});
        return;
    }

    const RectTemplate<double>& target = params.target;
    const int rotation = normalizedRotation(params.rotation);
    const bool alongX = rotation == 0 || rotation == 180;
    const double length = alongX ? target.width() : target.height();
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0))
        return;
    // The mark stands on its side when tiled along y.
    const double scale = (alongX ? target.height() : target.width()) / mark.height();
    const double tile = mark.width() * scale;
    if (!usableExtent(scale) || !usableExtent(tile)) {
        toolbox::logger::warn() << "Mark page " << params.page->getIndex()
                                << " not tiled: its trim box or the target has no width or no height.";
        return;
    }
    // Tiles smaller than a point are no real mark; millions of them would stall the export.
    if (std::ceil(length / tile) > std::max(1.0, std::ceil(length))) {
        toolbox::logger::warn() << "Mark page " << params.page->getIndex() << " not tiled: its tiles would be " << tile
                                << " points long, less than a point.";
        return;
    }

    for (long long count = 0; count * tile < length; ++count) {
        // Multiplied afresh for each tile, so rounding errors do not add up along the target.
        const double offset = count * tile;
        RectTemplate<double> piece = target;
        RectTemplate<double> source = mark;
        double excess = 0;
        if (alongX) {
            piece.x0 = target.x0 + offset;
            piece.x1 = piece.x0 + tile;
            excess = piece.x1 - target.x1;
            if (excess > 0)
                piece.x1 = target.x1;
        } else if (rotation == 270) {
            piece.y0 = target.y0 + offset;
            piece.y1 = piece.y0 + tile;
            excess = piece.y1 - target.y1;
            if (excess > 0)
                piece.y1 = target.y1;
        } else {
            // A turn of 90 fills the target from its top edge downwards, whereas 270 fills it from
            // the bottom edge upwards.
            piece.y1 = target.y1 - offset;
            piece.y0 = piece.y1 - tile;
            excess = target.y0 - piece.y0;
            if (excess > 0)
                piece.y0 = target.y0;
        }
        // A cut piece shows the beginning of the mark.
        if (excess > 0)
            source.x1 -= excess / scale;
        addPage({params.page, piece, source, params.rotation, params.flip});
    }
}

void PDFOStreamBase::addGlyphs(const OStreamGlyphsParams& params)
{
    addPath(joinedOutlines(params));
}

} // namespace pdf
