#pragma once

#include "PDF/Types/Geometry.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace app::model {

// Figures in points that the preprocessing run writes back for display.
// Replaces all of them when one differs by more than rounding noise (a NaN
// always differs) and tells whether it did, so that callers announce only
// real changes.
template <std::size_t N>
bool replaceChangedFigures(std::array<double, N>& stored, const std::array<double, N>& fresh)
{
    if (std::equal(stored.begin(), stored.end(), fresh.begin(), pdf::nearlyEqual))
        return false;
    stored = fresh;
    return true;
}

} // namespace app::model
