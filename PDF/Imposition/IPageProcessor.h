#pragma once

#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

namespace pdf::imposition {

// Runs once per cell with the cell's final trim and bleed rectangles on the sheet.
class IPageProcessor
{
public:
    virtual ~IPageProcessor();
    virtual void Process(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                         const RectTemplate<double>& bleed) const = 0;
};

} // namespace pdf::imposition
