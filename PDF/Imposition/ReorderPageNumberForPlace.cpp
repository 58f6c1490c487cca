/*
 * Maps an output place to a generated sheet side by arithmetic alone; place must be below count,
 * or the unsigned subtractions wrap.
 */
#include "PDF/Imposition/ReorderPageNumberForPlace.h"

namespace pdf::imposition {

std::uint64_t ReorderPageNumberForPlace(eReorderMode mode, std::uint64_t place, std::uint64_t count)
{
    const std::uint64_t fronts = (count + 1) / 2;
    switch (mode) {
    case eReorderMode::Reverse:
        return count - 1 - place;
    case eReorderMode::FrontsFirst:
        return place < fronts ? 2 * place : 2 * (place - fronts) + 1;
    case eReorderMode::FrontsFirstBacksReversed:
        // With 5 sides the order is 0, 2, 4, 3, 1.
        return place < fronts ? 2 * place : 2 * (count - place) - 1;
    case eReorderMode::None:
    default:
        return place;
    }
}

} // namespace pdf::imposition
