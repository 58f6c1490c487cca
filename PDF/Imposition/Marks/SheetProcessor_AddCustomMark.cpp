/*
 * Places one page of an artwork file as an image on the sheet. Process checks the settings, then
 * works against either the printed content or the sheet rectangle. Both routes get the mark's
 * rectangle from placeAtSide, which builds on the scaled and turned size from markSize, and both
 * end in appendMark, which adds one entry to sheet.images. Only the sheet route mirrors and shifts
 * the rectangle for back sides. The object's settings stay unchanged while sheets are processed,
 * so the result depends only on the sheet and its index.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddCustomMark.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"
#include "PDF/Imposition/SheetHelpers.h"

namespace pdf::imposition {

SheetProcessor_AddCustomMark::SheetProcessor_AddCustomMark(bool relativeToContent, eSheetSide side,
                                                           eSheetSideAlign alignment, eRotation angle, std::string path,
                                                           const SizeTemplate<double>& artworkSize, double scale,
                                                           double offsetX, double offsetY,
                                                           const PointTemplate<double>& backShift, bool beforePages,
                                                           bool multipage, bool flipOnBacks)
    : m_relativeToContent(relativeToContent)
    , m_side(side)
    , m_alignment(alignment)
    , m_angle(angle)
    , m_path(std::move(path))
    , m_artworkSize(artworkSize)
    , m_scale(scale)
    , m_offsetX(offsetX)
    , m_offsetY(offsetY)
    , m_backShift(backShift)
    , m_beforePages(beforePages)
    , m_multipage(multipage)
    , m_flipOnBacks(flipOnBacks)
{
}

void SheetProcessor_AddCustomMark::Process(Sheet& sheet, const sImpositionStatus& status,
                                           const SheetImpositionParameters&) const
{
    // The negated comparisons also turn away NaN, which a plain "<= 0" test would let through into
    // the target rectangle.
    if (m_path.empty() || !(m_artworkSize.width > 0) || !(m_artworkSize.height > 0) || !(m_scale > 0))
        return;
    if (m_relativeToContent)
        processToPages(sheet, status);
    else
        processToSheet(sheet, status);
}

void SheetProcessor_AddCustomMark::processToPages(Sheet& sheet, const sImpositionStatus& status) const
{
    RectTemplate<double> content;
    // Without a crop rectangle there is nothing to place against, so the sheet stays as it is.
    if (!helpers::computeSheetCropRect(sheet, content))
        return;
    // The content route passes false for mirroring and adds no shift, so m_flipOnBacks and
    // m_backShift have no effect here.
    appendMark(sheet, status, placeAtSide(content, false), false);
}

void SheetProcessor_AddCustomMark::processToSheet(Sheet& sheet, const sImpositionStatus& status) const
{
    RectTemplate<double> target = placeAtSide(marks::sheetRect(sheet), true);
    // Sheet indexes start at 0, so the odd ones are the back sides.
    const bool back = status.sheetIndex % 2 == 1;
    const bool mirrored = m_flipOnBacks && back;
    if (mirrored) {
        const double width = sheet.size.width;
        // Reflects the rectangle about the sheet's vertical centre line. On a sheet 1000 wide, a
        // mark from x 10 to 60 moves to 940 to 990. The old x1 gives the new x0, which keeps x0
        // the smaller of the two.
        target = {width - target.x1, target.y0, width - target.x0, target.y1};
    }
    // The shift is added after the reflection, so its x keeps its sign on mirrored backs.
    const PointTemplate<double> shift = marks::sheetShift(status, m_backShift);
    appendMark(sheet, status, target.translated(shift.x, shift.y), mirrored);
}

SizeTemplate<double> SheetProcessor_AddCustomMark::markSize() const
{
    const SizeTemplate<double> size(m_scale * m_artworkSize.width, m_scale * m_artworkSize.height);
    const bool quarterTurn = m_angle == eRotation::Rotation90 || m_angle == eRotation::Rotation270;
    // A quarter turn swaps the sides of the area covered: artwork of 40 by 10 at scale 2 covers 80
    // by 20 upright and 20 by 80 when turned.
    return quarterTurn ? size.transposed() : size;
}

RectTemplate<double> SheetProcessor_AddCustomMark::placeAtSide(const RectTemplate<double>& base, bool inside) const
{
    const SizeTemplate<double> size = markSize();
    const bool vertical = marks::isVerticalSide(m_side);
    // The strip's depth is the mark's extent across the side: its width at a vertical side, its
    // height otherwise. The other extent is then used for aligning along the side.
    const RectTemplate<double> strip = marks::sideStrip(base, m_side, vertical ? size.width : size.height, inside);
    const RectTemplate<double> placed =
        marks::alignAlongSide(strip, m_side, m_alignment, vertical ? size.height : size.width);
    PointTemplate<double> offset = marks::sideOffset(m_side, inside, m_offsetX, m_offsetY);
    // Inside the right edge a Near mark hangs from the top corner.
    if (inside && m_side == eSheetSide::Right && m_alignment == eSheetSideAlign::Near)
        offset.y = -offset.y;
    return placed.translated(offset.x, offset.y);
}

void SheetProcessor_AddCustomMark::appendMark(Sheet& sheet, const sImpositionStatus& status,
                                              const RectTemplate<double>& target, bool mirrored) const
{
    ImageParameters mark;
    mark.strImageName = m_path;
    mark.rectTarget = target;
    // The sheet index goes in as it is, without being reduced to the file's page count. A
    // single-page mark uses page 0 on each sheet.
    mark.page = m_multipage ? static_cast<std::int64_t>(status.sheetIndex) : 0;
    mark.angle = static_cast<std::int32_t>(m_angle);
    mark.mirror = mirrored ? 1 : 0;
    mark.tile = false;
    mark.beforePages = m_beforePages;
    sheet.images.push_back(std::move(mark));
}

} // namespace pdf::imposition
