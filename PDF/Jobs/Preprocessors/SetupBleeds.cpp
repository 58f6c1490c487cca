/*
 * Rebuilds each entry's bleed box as its trim box grown by one distance on all four sides, then
 * clips the entry, since the grown box may reach past the crop box.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "app/model/preprocessors/SetupBleedsParameters.h"

namespace pdf::preprocessor {

void setupBleeds(std::vector<PageEntry>& entries, const app::model::SetupBleedsParameters& item)
{
    const double bleed = points(item.bleeds());
    for (PageEntry& entry : entries) {
        const RectTemplate<double>& trim = entry.box(ePageBoxType::TrimBox);
        entry.box(ePageBoxType::BleedBox) = {trim.x0 - bleed, trim.y0 - bleed, trim.x1 + bleed, trim.y1 + bleed};
        clipToCropBox(entry);
    }
}

} // namespace pdf::preprocessor
