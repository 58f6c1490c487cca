#pragma once

#include <string>

namespace fv {

// "fv_" and 10 lower-case letters from the system's random source, so no
// other program can foresee the name and two runs never share one by
// chance. std::system_error when the source fails.
std::string newPipeName();

} // namespace fv
