/*
 * Draws up to eight crop marks around a cell, two at each corner. Process grows or shrinks the
 * trim box by the offset, walks the table of positions, drops those that the descriptor or the
 * settings rule out, and hands the rest to Helper, which appends them to the sheet as line pairs.
 * Nothing is kept between cells, so the order of the calls affects just the order of the lines.
 */
#include "PDF/Imposition/Marks/PageProcessor_AddCropmarks.h"

#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

namespace {

enum class eCorner { LowerLeft, UpperLeft, UpperRight, LowerRight };

struct sCropPosition
{
    // Tested against both the descriptor's cropMarks and its edgeFlags, so the two sets must share
    // one bit layout.
    std::uint32_t bit;
    eCorner corner;
    double dx; // the way the mark points away from the page
    double dy;
};

// In drawing order.
constexpr sCropPosition kPositions[] = {
    {cropMark::UpperLeftLeft, eCorner::UpperLeft, -1, 0},   {cropMark::UpperLeftUp, eCorner::UpperLeft, 0, 1},
    {cropMark::UpperRightRight, eCorner::UpperRight, 1, 0}, {cropMark::UpperRightUp, eCorner::UpperRight, 0, 1},
    {cropMark::LowerLeftLeft, eCorner::LowerLeft, -1, 0},   {cropMark::LowerLeftDown, eCorner::LowerLeft, 0, -1},
    {cropMark::LowerRightRight, eCorner::LowerRight, 1, 0}, {cropMark::LowerRightDown, eCorner::LowerRight, 0, -1},
};

PointTemplate<double> cornerOf(const RectTemplate<double>& rect, eCorner corner)
{
    switch (corner) {
    case eCorner::LowerLeft:
        return {rect.x0, rect.y0};
    case eCorner::UpperLeft:
        return {rect.x0, rect.y1};
    case eCorner::UpperRight:
        return {rect.x1, rect.y1};
    case eCorner::LowerRight:
        return {rect.x1, rect.y0};
    }
    return {};
}

} // namespace

PageProcessor_AddCropmarks::Helper::Helper(Sheet& sheet, double width, eColor color, bool keepUnfiltered,
                                           bool shrinkTest)
    : m_sheet(sheet)
{
    // The style is set up once per cell and shared by its marks.
    m_style.color = ColorUtility::standardColorToString(color);
    m_style.width = width;
    m_style.keepUnfiltered = keepUnfiltered;
    m_style.shrinkTest = shrinkTest;
}

void PageProcessor_AddCropmarks::Helper::AddMark(const PointTemplate<double>& from,
                                                 const PointTemplate<double>& to) const
{
    marks::appendMarkPair(m_sheet, from, to, m_style);
}

PageProcessor_AddCropmarks::PageProcessor_AddCropmarks(double margin, double length, double width, bool inverted,
                                                       bool skipEmptyPages, bool outsideOnly, double offset,
                                                       eColor color)
    : m_margin(margin)
    , m_length(length)
    , m_width(width)
    , m_inverted(inverted)
    , m_skipEmptyPages(skipEmptyPages)
    , m_outsideOnly(outsideOnly)
    , m_offset(offset)
    , m_color(color)
{
}

void PageProcessor_AddCropmarks::Process(Sheet& sheet, const LayoutPageDescriptor& descriptor,
                                         const RectTemplate<double>& trim, const RectTemplate<double>&) const
{
    // Only blank cells are skipped; without the setting they get marks like any other cell.
    if (m_skipEmptyPages && descriptor.page == -1)
        return;
    // A positive offset moves the corners out from the trim, a negative one moves them into the
    // page.
    const RectTemplate<double> box(trim.x0 - m_offset, trim.y0 - m_offset, trim.x1 + m_offset, trim.y1 + m_offset);
    // Marks around a shrunk box lie on the page itself; the filter must leave them.
    const Helper helper(sheet, m_width, m_color, m_offset < 0, m_inverted);
    // Inverting flips the direction, so the margin and the length both run the opposite way from
    // the same corner.
    const double way = m_inverted ? -1 : 1;
    for (const sCropPosition& position : kPositions) {
        if (!(descriptor.cropMarks & position.bit))
            continue;
        // A cell in the middle of the grid has no edge flags and gets no marks here.
        if (m_outsideOnly && !(descriptor.edgeFlags & position.bit))
            continue;
        const PointTemplate<double> corner = cornerOf(box, position.corner);
        const double dx = way * position.dx;
        const double dy = way * position.dy;
        // For the leftward mark at corner (100, 500) with margin 5 and length 10, the line runs
        // from (95, 500) to (85, 500); inverted, from (105, 500) to (115, 500).
        const PointTemplate<double> from(corner.x + dx * m_margin, corner.y + dy * m_margin);
        const PointTemplate<double> to(from.x + dx * m_length, from.y + dy * m_length);
        helper.AddMark(from, to);
    }
}

} // namespace pdf::imposition
