/*
 * Works out where a colour bar lies along one side of the sheet or of its content, and leaves the
 * drawing to the virtual draw. Process picks the base rectangle, decides whether the artwork must
 * be turned to follow the side, and derives the length of one copy from the thickness. It then
 * aligns a single bar or stretches a tiled one, and applies the shift and offset last.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddColorBar.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"
#include "PDF/Imposition/SheetHelpers.h"

#include <cmath>

namespace pdf::imposition {

namespace {

// Sets the strip's ends along the side.
void setEnds(RectTemplate<double>& strip, bool alongY, double low, double high)
{
    // Only the ends along the side change, so the strip keeps its thickness and its distance from
    // the edge.
    if (alongY) {
        strip.y0 = low;
        strip.y1 = high;
    } else {
        strip.x0 = low;
        strip.x1 = high;
    }
}

} // namespace

SheetProcessor_AddColorBar::SheetProcessor_AddColorBar(bool sheetRelative, eSheetSide side, eSheetSideAlign alignment,
                                                       bool verticalArtwork, bool tiled,
                                                       const SizeTemplate<double>& artworkSize, double thickness,
                                                       double offsetX, double offsetY,
                                                       const PointTemplate<double>& backShift)
    : m_sheetRelative(sheetRelative)
    , m_side(side)
    , m_alignment(alignment)
    , m_verticalArtwork(verticalArtwork)
    , m_tiled(tiled)
    , m_artworkSize(artworkSize)
    , m_thickness(thickness)
    , m_offsetX(offsetX)
    , m_offsetY(offsetY)
    , m_backShift(backShift)
{
}

void SheetProcessor_AddColorBar::Process(Sheet& sheet, const sImpositionStatus& status,
                                         const SheetImpositionParameters&) const
{
    // Passing this check means the divisions for the tile length have positive divisors, and NaN
    // sizes are turned away as well.
    if (!(m_artworkSize.height > 0) || !(m_artworkSize.width > 0) || !(m_thickness > 0))
        return;
    RectTemplate<double> base = marks::sheetRect(sheet);
    // For a bar placed against the content, base is replaced by the crop rectangle, and nothing is
    // drawn if there is none.
    if (!m_sheetRelative && !helpers::computeSheetCropRect(sheet, base))
        return;

    const bool alongY = marks::isVerticalSide(m_side);
    // The artwork is turned when its long direction and the side's differ, such as horizontal
    // artwork on the left side.
    const bool turned = m_verticalArtwork != alongY;
    eRotation angle = eRotation::Rotation0;
    if (turned)
        angle = (m_side == eSheetSide::Left || m_side == eSheetSide::CenterVertical) ? eRotation::Rotation270
                                                                                     : eRotation::Rotation90;
    const SizeTemplate<double> artwork = turned ? m_artworkSize.transposed() : m_artworkSize;
    // One copy keeps the artwork's proportions at the given thickness. Artwork of 100 by 10 on a
    // vertical side is transposed to 10 by 100, so a thickness of 5 gives a length of 5 * 100 / 10
    // = 50.
    const double tileLength =
        alongY ? m_thickness * artwork.height / artwork.width : m_thickness * artwork.width / artwork.height;

    RectTemplate<double> strip = marks::sideStrip(base, m_side, m_thickness, m_sheetRelative);
    PointTemplate<double> offset = marks::sideOffset(m_side, m_sheetRelative, m_offsetX, m_offsetY);
    // Alignment matters only for a single bar, since a tiled strip keeps the full side.
    if (!m_tiled) {
        strip = marks::alignAlongSide(strip, m_side, m_alignment, tileLength);
        // Inside the right edge a Near bar reads downwards from the top corner.
        if (m_sheetRelative && m_side == eSheetSide::Right && m_alignment == eSheetSideAlign::Near)
            offset.y = -offset.y;
    }

    // The back shift applies only against the sheet, so a bar placed against the content moves by
    // its offset alone.
    if (m_sheetRelative) {
        const PointTemplate<double> shift = marks::sheetShift(status, m_backShift);
        if (m_tiled) {
            // Start whole tiles early so that the offset never uncovers the side's start.
            const double along = alongY ? shift.y + offset.y : shift.x + offset.x;
            const double offsetAlong = alongY ? offset.y : offset.x;
            const double tiles = std::trunc(std::fabs(along) / tileLength);
            // With tiles of 50, no shift and an offset of 120, tiles is 2 and the start moves back
            // 3 tiles, to -150, which the offset brings to -30. An offset of -120 moves it forward
            // by 2 tiles, ending at -20.
            const double moved = offsetAlong < 0 ? tiles : -(tiles + 1);
            const double low = alongY ? strip.y0 : strip.x0;
            const double high = alongY ? strip.y1 : strip.x1;
            // The far end gets one extra tile, so it stays covered too: in those examples it
            // finishes 20 and 30 past the side's end.
            setEnds(strip, alongY, low + moved * tileLength, high + (tileLength + moved * tileLength));
        }
        strip = strip.translated(shift.x, shift.y);
    }
    draw(sheet, strip.translated(offset.x, offset.y), angle);
}

} // namespace pdf::imposition
