#pragma once

#include <set>
#include <string>

namespace pdf::imposition {

// The colorant names of a job's spot colours, in byte-wise order.
using SpotColors = std::set<std::string>;

} // namespace pdf::imposition
