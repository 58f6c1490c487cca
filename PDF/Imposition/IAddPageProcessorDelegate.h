#pragma once

#include "PDF/Types/Geometry.h"

#include <cstdint>

namespace pdf::imposition {

// Knows the trim and bleed boxes of the source pages.
class IAddPageProcessorDelegate
{
public:
    virtual ~IAddPageProcessorDelegate();
    // Both boxes in the page's own coordinates; page -1 means the first page.
    virtual void getPageBoxes(std::int64_t page, RectTemplate<double>& trim, RectTemplate<double>& bleed) = 0;
};

} // namespace pdf::imposition
