#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace toolbox::physical::units {

// Length units. The four real units index the figure slots of a length and the
// conversion tables in this order; 4 is unused. The values are stored in presets.
enum length : std::int32_t { pt = 0, mm = 1, cm = 2, in = 3, none = 5 };

constexpr int realUnitCount = 4;

// True for pt, mm, cm and in.
bool isRealUnit(int unit);

// "pt", "mm", "cm" or "in"; an empty text for any other value.
std::string lengthToString(length unit);

// The unit named by its title or its long name ("millimeters"), case-sensitive;
// none for any other name.
std::optional<length> lengthNamed(const std::string& name);
// The same, throwing std::runtime_error for any other name.
length lengthFromString(const std::string& name);

// Factor that turns a figure in `from` into a figure in `to`; NaN when either
// is not a real unit.
long double getConversion(int from, int to);

// The units to convert from when a figure in `target` is wanted, best first;
// empty when target is not a real unit.
std::vector<int> getBestConversionSource(int target);

} // namespace toolbox::physical::units

namespace toolbox::paper {
namespace units = toolbox::physical::units;
}
