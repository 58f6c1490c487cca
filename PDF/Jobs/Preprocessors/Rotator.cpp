#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "app/model/preprocessors/RotatorParameters.h"

namespace pdf::preprocessor {

namespace {

using app::model::RotatorParameters;

bool isTurned(const PageEntry& entry, int target)
{
    // How the page shows now: a portrait page turned by a quarter shows as landscape.
    const bool showsLandscape = entry.landscape != isQuarterTurned(entry);
    return target == RotatorParameters::All || (target == RotatorParameters::Portrait && !showsLandscape) ||
           (target == RotatorParameters::Landscape && showsLandscape);
}

} // namespace

void rotatePages(std::vector<PageEntry>& entries, const RotatorParameters& item)
{
    const int target = item.target();
    const std::int64_t turn = 90 * std::int64_t(item.angle());
    for (PageEntry& entry : entries) {
        if (isTurned(entry, target))
            entry.angle = std::int32_t((entry.angle + turn) % 360);
    }
}

} // namespace pdf::preprocessor
