/*
 * Looks up the trim and bleed boxes of a source page for the imposition code.
 */
#include "PDF/Jobs/AddPageProcessorDelegate.h"

#include "PDF/Objects/Info.h"
#include "PDF/Objects/PageBoxes.h"

#include <tuple>

namespace pdf {

void AddPageProcessorDelegate::getPageBoxes(std::int64_t page, RectTemplate<double>& trim, RectTemplate<double>& bleed)
{
    // A negative page number reads page 0. The locked page must outlive the box calculation below.
    const Info::LockedPage source = Info().getSourceReferencePage(page < 0 ? 0 : static_cast<std::uint64_t>(page));
    std::tie(trim, bleed) = effectivePageBoxes(*source.page);
}

} // namespace pdf
