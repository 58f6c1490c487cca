/*
 * Frames a placed page by appending one unfilled, stroked rectangle around its trim box to the
 * sheet's rects.
 */
#include "PDF/Imposition/Marks/PageProcessor_AddTrimLine.h"

#include "PDF/Objects/ColorUtility.h"

namespace pdf::imposition {

PageProcessor_AddTrimLine::PageProcessor_AddTrimLine(double width, double offset, eColor color)
    : m_width(width)
    , m_offset(offset)
    , m_color(color)
{
}

void PageProcessor_AddTrimLine::Process(Sheet& sheet, const LayoutPageDescriptor& descriptor,
                                        const RectTemplate<double>& trim, const RectTemplate<double>&) const
{
    // A cell whose page is -1 gets no frame.
    if (descriptor.page == -1)
        return;
    RectParameters frame;
    // A positive offset moves all four edges outwards: with 3, a box from 10 to 110 becomes 7 to
    // 113, and a negative offset shrinks it.
    frame.rect = {trim.x0 - m_offset, trim.y0 - m_offset, trim.x1 + m_offset, trim.y1 + m_offset};
    frame.strokeColor = ColorUtility::standardColorToString(m_color);
    frame.strokeWidth = m_width;
    frame.fillColor = ColorUtility::Constants::kColorNull;
    sheet.rects.push_back(std::move(frame));
}

} // namespace pdf::imposition
