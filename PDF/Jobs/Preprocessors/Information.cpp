/*
 * Reports the displayed trim, bleed and crop sizes of the first non-blank page, and the page
 * count, to the item without changing any entry.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "app/model/preprocessors/InformationParameters.h"

namespace pdf::preprocessor {

void reportInformation(const std::vector<PageEntry>& entries, app::model::InformationParameters& item)
{
    const PageEntry* first = firstRealEntry(entries);
    // With blank pages only, the item keeps its former values.
    if (!first)
        return;
    item.setSizes(displayedSize(*first, ePageBoxType::TrimBox), displayedSize(*first, ePageBoxType::BleedBox),
                  displayedSize(*first, ePageBoxType::CropBox));
    // Blank pages are counted too.
    item.setPages(int(entries.size()));
}

} // namespace pdf::preprocessor
