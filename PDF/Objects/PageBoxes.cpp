/*
 * Computes page boxes as they appear after the page's rotation, and from them the trim and bleed
 * boxes. rotatedPageBox describes a box by its insets from the media box and turns those insets,
 * so effectivePageBoxes can compare crop, bleed and trim in one shown space.
 */
#include "PDF/Objects/PageBoxes.h"

#include "PDF/Objects/IPDFPage.h"

#include <algorithm>

namespace pdf {

namespace {

bool quarterTurned(int rotation)
{
    return rotation == 90 || rotation == 270;
}

// Touching edges count as overlap.
bool overlap(const RectTemplate<double>& a, const RectTemplate<double>& b)
{
    return !(a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1 || b.y0 > a.y1);
}

} // namespace

RectTemplate<double> rotatedPageBox(const IPDFPage& page, ePageBoxType type)
{
    const RectTemplate<double> box = page.getBox(type);
    const int rotation = static_cast<int>(page.getRotation());
    if (rotation == 0)
        return box;

    const RectTemplate<double> media = type == ePageBoxType::MediaBox ? box : page.getBox(ePageBoxType::MediaBox);
    RectTemplate<double> shownMedia = media;
    // A quarter turn swaps the media box's width and height while its lower-left corner stays put.
    if (quarterTurned(rotation)) {
        shownMedia.x1 = media.x0 + media.height();
        shownMedia.y1 = media.y0 + media.width();
    }
    if (type == ePageBoxType::MediaBox)
        return shownMedia;

    // Insets from the media box, turned clockwise a quarter per 90 degrees.
    double left = box.x0 - media.x0;
    double bottom = box.y0 - media.y0;
    double right = media.x1 - box.x1;
    double top = media.y1 - box.y1;
    // Each turn moves the left inset to the top and the others one side along. Insets left 10,
    // bottom 20, right 30, top 40 become left 20, bottom 30, right 40, top 10 after 90 degrees.
    for (int turn = 0; turn < rotation / 90; ++turn) {
        const double oldLeft = left;
        left = bottom;
        bottom = right;
        right = top;
        top = oldLeft;
    }
    return {shownMedia.x0 + left, shownMedia.y0 + bottom, shownMedia.x1 - right, shownMedia.y1 - top};
}

std::pair<RectTemplate<double>, RectTemplate<double>> effectivePageBoxes(const IPDFPage& page)
{
    const RectTemplate<double> crop = rotatedPageBox(page, ePageBoxType::CropBox);
    const RectTemplate<double> bleedRead = rotatedPageBox(page, ePageBoxType::BleedBox);
    RectTemplate<double> trim = rotatedPageBox(page, ePageBoxType::TrimBox);

    // A trim box lying wholly outside the crop box is kept as read.
    if (overlap(trim, crop))
        trim = trim.clippedTo(crop);

    // With the crop edge at 0 and the trim edge at 10, a bleed edge of -5 becomes 0, 4 stays, and
    // 12 becomes 10.
    const auto lower = [](double bleed, double cropEdge, double trimEdge) {
        return bleed < cropEdge ? cropEdge : std::min(trimEdge, bleed);
    };
    // The mirrored case: with trim at 90 and crop at 100, a bleed edge of 80 becomes 90 and 110
    // becomes 100.
    const auto upper = [](double bleed, double cropEdge, double trimEdge) {
        return bleed < trimEdge ? trimEdge : std::min(cropEdge, bleed);
    };
    const RectTemplate<double> bleed{lower(bleedRead.x0, crop.x0, trim.x0), lower(bleedRead.y0, crop.y0, trim.y0),
                                     upper(bleedRead.x1, crop.x1, trim.x1), upper(bleedRead.y1, crop.y1, trim.y1)};
    return {trim, bleed};
}

} // namespace pdf
