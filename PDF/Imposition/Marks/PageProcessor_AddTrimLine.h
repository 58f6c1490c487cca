#pragma once

#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Types/Enums.h"

namespace pdf::imposition {

// A frame around every placed page's trim box, grown by offset on every side.
class PageProcessor_AddTrimLine : public IPageProcessor
{
public:
    PageProcessor_AddTrimLine(double width, double offset, eColor color);

    void Process(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                 const RectTemplate<double>& bleed) const override;

private:
    double m_width;
    double m_offset;
    eColor m_color;
};

} // namespace pdf::imposition
