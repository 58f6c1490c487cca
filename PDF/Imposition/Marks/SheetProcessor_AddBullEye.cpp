/*
 * Places copies of one registration artwork around a base rectangle, which is either the content
 * or the sheet. Process obtains that rectangle, scales the artwork, and appends an image for each
 * enabled position. Around the content the marks are pushed outwards by the distance, and on the
 * sheet they are pulled inwards by it.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddBullEye.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"

namespace pdf::imposition {

// A null path becomes an empty one, which makes Process draw nothing.
SheetProcessor_AddBullEye::SheetProcessor_AddBullEye(const char* path, const SizeTemplate<double>& artworkSize,
                                                     bool centre, bool corners, double distance, double scale,
                                                     bool relativeToContent, const PointTemplate<double>& backShift)
    : m_path(path ? path : "")
    , m_artworkSize(artworkSize)
    , m_centre(centre)
    , m_corners(corners)
    , m_distance(distance)
    , m_scale(scale)
    , m_relativeToContent(relativeToContent)
    , m_backShift(relativeToContent ? PointTemplate<double>() : backShift)
{
}

void SheetProcessor_AddBullEye::Process(Sheet& sheet, const sImpositionStatus& status,
                                        const SheetImpositionParameters&) const
{
    // Written as negated comparisons so that a NaN size is rejected too.
    if (m_path.empty() || !(m_artworkSize.width > 0) || !(m_artworkSize.height > 0))
        return;
    const auto base = marks::registrationBase(sheet, status, m_relativeToContent, m_backShift);
    if (!base)
        return;
    const auto [x0, y0, x1, y1] = *base;
    const PointTemplate<double> c = base->center();
    const double d = m_distance;
    const SizeTemplate<double> size(m_scale * m_artworkSize.width, m_scale * m_artworkSize.height);
    const double mw = size.width;
    const double mh = size.height;
    // The callers below pass the mark's lower-left corner, so positions left of or below an edge
    // also subtract the mark's own width or height.
    const auto add = [&](double x, double y) { marks::appendMarkImage(sheet, m_path, {x, y}, size); };

    if (m_corners && m_relativeToContent) {
        // Two at each corner, one outside each of the edges that meet there.
        add(x0 + d, y1 + d);
        // With x0 = 50, a mark 10 wide and d = 2, the mark starts at 38 and ends at 48, leaving
        // the distance free.
        add(x0 - mw - d, y1 - mh - d);
        add(x1 + d, y1 - mh - d);
        add(x1 - mw - d, y1 + d);
        add(x0 - mw - d, y0 + d);
        add(x0 + d, y0 - mh - d);
        add(x1 + d, y0 + d);
        add(x1 - mw - d, y0 - mh - d);
    } else if (m_corners) {
        add(x0 + d, y1 - mh - d);
        add(x1 - mw - d, y1 - mh - d);
        add(x0 + d, y0 + d);
        add(x1 - mw - d, y0 + d);
    }
    if (m_centre && m_relativeToContent) {
        // Half the mark's size is taken off to centre it: around c.x = 105, a mark 10 wide starts
        // at 100.
        add(c.x - mw / 2, y1 + d);
        add(c.x - mw / 2, y0 - mh - d);
        add(x0 - mw - d, c.y - mh / 2);
        add(x1 + d, c.y - mh / 2);
    } else if (m_centre) {
        add(c.x - mw / 2, y1 - mh - d);
        add(c.x - mw / 2, y0 + d);
        add(x0 + d, c.y - mh / 2);
        add(x1 - mw - d, c.y - mh / 2);
    }
}

} // namespace pdf::imposition
