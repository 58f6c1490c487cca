#pragma once

#include <chrono>
#include <functional>

namespace pdf {

// Where the background work of the preview reads the time. The steady clock in
// the program; tests pass their own to show timings and delays exactly.
using Clock = std::function<std::chrono::steady_clock::time_point()>;

} // namespace pdf
