#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pdf::preprocessor {

// One page of the preprocessed source, copied by value.
struct PageEntry
{
    static constexpr std::int64_t kBlankPage = -1;

    // Index in the opened source document, or kBlankPage.
    std::int64_t page = kBlankPage;
    // Trim box wider than tall when the entry was made; never recomputed.
    bool landscape = false;
    // Display rotation in degrees, clockwise when positive; a multiple of 90.
    std::int32_t angle = 0;
    // Media, crop, bleed, trim and art box, indexed by ePageBoxType, in the
    // page's unrotated space after the content scale.
    std::array<RectTemplate<double>, 5> boxes{};
    double scaleX = 1;
    double scaleY = 1;

    RectTemplate<double>& box(ePageBoxType type) { return boxes[static_cast<std::size_t>(type)]; }
    const RectTemplate<double>& box(ePageBoxType type) const { return boxes[static_cast<std::size_t>(type)]; }
};

// One entry per page in document order; engine errors propagate.
std::vector<PageEntry> collectPageEntries(const IPDFDocumentPtr& document);

} // namespace pdf::preprocessor
