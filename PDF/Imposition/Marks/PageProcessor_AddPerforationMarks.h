#pragma once

#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Types/Enums.h"

#include <vector>

namespace pdf::imposition {

// Short marks outside a cell at both ends of each perforation line that crosses it.
class PageProcessor_AddPerforationMarks : public IPageProcessor
{
public:
    // intervals: distances between successive perforation lines, the first measured
    // from `side` of the page as it reads; quarterTurn: the job turns every placed page
    // by a further quarter turn; dashed or else dotted marks.
    PageProcessor_AddPerforationMarks(ePageSide side, std::vector<double> intervals, double margin, double length,
                                      double width, bool outsideOnly, bool dashed, bool quarterTurn, eColor color);

    void Process(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                 const RectTemplate<double>& bleed) const override;

private:
    ePageSide m_side;
    std::vector<double> m_intervals;
    double m_margin;
    double m_length;
    double m_width;
    bool m_outsideOnly;
    bool m_dashed;
    bool m_quarterTurn;
    eColor m_color;
};

} // namespace pdf::imposition
