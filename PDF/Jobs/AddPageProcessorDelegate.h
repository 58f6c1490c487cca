#pragma once

#include "PDF/Imposition/IAddPageProcessorDelegate.h"

namespace pdf {

// The job's source page boxes for page placement: each page's trim box clipped to
// its crop box and its bleed box kept between the two, as the page is shown; each
// read holds the source document's lock.
class AddPageProcessorDelegate : public imposition::IAddPageProcessorDelegate
{
public:
    void getPageBoxes(std::int64_t page, RectTemplate<double>& trim, RectTemplate<double>& bleed) override;
};

} // namespace pdf
