#pragma once

#include "PDF/Objects/PageEntry.h"

#include <memory>
#include <vector>

namespace app::model {
class PreprocessorParameters;
}

namespace pdf::preprocessor {

// Applies the item's kind to the entries, reading the item's settings anew.
// Throws preprocessor_exception, leaving the entries as they were, when the kind
// cannot be applied, and std::runtime_error for an item of no known kind.
void applyPreprocessor(std::vector<PageEntry>& entries,
                       const std::shared_ptr<app::model::PreprocessorParameters>& item);

} // namespace pdf::preprocessor
