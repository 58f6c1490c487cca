/*
 * Puts a copy of the star-target artwork at each chosen corner of a base rectangle. Process gets
 * that rectangle from marks::registrationBase, scales the artwork once, and adds one image per
 * enabled corner through a small helper that takes the target's lower left point. Nothing is added
 * when the artwork or the base rectangle is lacking.
 */
#include "PDF/Imposition/Marks/SheetProcessor_AddStarTarget.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"

namespace pdf::imposition {

// A null path is turned into an empty string, since std::string must not be built from a null
// pointer; Process then adds nothing.
SheetProcessor_AddStarTarget::SheetProcessor_AddStarTarget(const char* path, const SizeTemplate<double>& artworkSize,
                                                           bool topLeft, bool topRight, bool bottomLeft,
                                                           bool bottomRight, double distance, double scale,
                                                           bool relativeToContent,
                                                           const PointTemplate<double>& backShift)
    : m_path(path ? path : "")
    , m_artworkSize(artworkSize)
    , m_topLeft(topLeft)
    , m_topRight(topRight)
    , m_bottomLeft(bottomLeft)
    , m_bottomRight(bottomRight)
    , m_distance(distance)
    , m_scale(scale)
    , m_relativeToContent(relativeToContent)
    , m_backShift(relativeToContent ? PointTemplate<double>() : backShift)
{
}

void SheetProcessor_AddStarTarget::Process(Sheet& sheet, const sImpositionStatus& status,
                                           const SheetImpositionParameters&) const
{
    if (m_path.empty() || !(m_artworkSize.width > 0) || !(m_artworkSize.height > 0))
        return;
    const auto base = marks::registrationBase(sheet, status, m_relativeToContent, m_backShift);
    if (!base)
        return;
    // The names rely on the rectangle giving its parts in the order x0, y0, x1, y1.
    const auto [x0, y0, x1, y1] = *base;
    const double d = m_distance;
    const SizeTemplate<double> size(m_scale * m_artworkSize.width, m_scale * m_artworkSize.height);
    const double mw = size.width;
    const double mh = size.height;
    const auto add = [&](double x, double y) { marks::appendMarkImage(sheet, m_path, {x, y}, size); };

    // Against the content the targets sit outside its corners, against the sheet inside.
    if (m_relativeToContent) {
        // The target's own size is subtracted only on the left and bottom sides, because the point
        // is its lower left corner. For a content corner at (100, 700), a 20 by 20 target and
        // distance 5, the point is (75, 705), which leaves 5 free in both directions.
        if (m_topLeft)
            add(x0 - mw - d, y1 + d);
        if (m_topRight)
            add(x1 + d, y1 + d);
        if (m_bottomLeft)
            add(x0 - mw - d, y0 - mh - d);
        if (m_bottomRight)
            add(x1 + d, y0 - mh - d);
    } else {
        // Inside the sheet the size is subtracted at the top and right instead. With a top edge at
        // 700, a height of 20 and distance 5, the target spans y 675 to 695.
        if (m_topLeft)
            add(x0 + d, y1 - mh - d);
        if (m_topRight)
            add(x1 - mw - d, y1 - mh - d);
        if (m_bottomLeft)
            add(x0 + d, y0 + d);
        if (m_bottomRight)
            add(x1 - mw - d, y0 + d);
    }
}

} // namespace pdf::imposition
