#pragma once

#include <cstdint>

namespace pdf::imposition {

// A quarter-turn rotation (0, 90, 180 or 270 degrees) turned clockwise by `degrees`
// more, a multiple of 90; other rotations stay as they are.
std::int32_t turnedClockwise(std::int32_t rotation, std::int32_t degrees);

} // namespace pdf::imposition
