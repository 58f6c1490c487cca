#pragma once

#include "PDF/Objects/PageEntry.h"

#include <functional>
#include <vector>

namespace app::model {
class BaseResizingPreprocessorParameters;
}

namespace pdf::preprocessor {

// The frame the resizing kinds share: with a resize, refuses any entry whose trim
// box is empty (its factors would be infinite) and resizes every entry; in any
// case reports the displayed trim size of the first real page before and after.
void resizeEntries(std::vector<PageEntry>& entries, app::model::BaseResizingPreprocessorParameters& item,
                   const std::function<void(PageEntry&)>& resize);

} // namespace pdf::preprocessor
