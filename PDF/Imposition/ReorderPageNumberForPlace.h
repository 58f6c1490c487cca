#pragma once

#include "PDF/Types/ImpositionEnums.h"

#include <cstdint>

namespace pdf::imposition {

// The generated sheet side that goes to output place `place` out of `count` sides.
std::uint64_t ReorderPageNumberForPlace(eReorderMode mode, std::uint64_t place, std::uint64_t count);

} // namespace pdf::imposition
