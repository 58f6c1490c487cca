/*
 * Picks how each page gets its new size, either one fixed size for all or a factor on the page's
 * own trim size, and hands that choice as a function to the shared resizing loop. A mode outside
 * the two cases leaves the function empty, so sizes are reported but nothing is resized.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/Resizing.h"
#include "app/model/preprocessors/PageScaleParameters.h"

namespace pdf::preprocessor {

void scalePages(std::vector<PageEntry>& entries, app::model::PageScaleParameters& item)
{
    using app::model::PageScaleParameters;
    std::function<void(PageEntry&)> resize;
    switch (int(item.mode())) {
    case PageScaleParameters::ScaleWithSize:
        resize = [width = points(item.width()), height = points(item.height())](PageEntry& entry) {
            scaleEntryTo(entry, width, height);
        };
        break;
    case PageScaleParameters::ScaleWithPercentage:
        // The factor is applied to each entry's displayed trim size: 0.5 on 200 x 300 asks for 100
        // x 150.
        resize = [scale = item.scale()](PageEntry& entry) {
            const SizeTemplate<double> trim = displayedSize(entry, ePageBoxType::TrimBox);
            scaleEntryTo(entry, trim.width * scale, trim.height * scale);
        };
        break;
    }
    resizeEntries(entries, item, resize);
}

} // namespace pdf::preprocessor
