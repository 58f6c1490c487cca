#pragma once

#include "plugin/sdk/PDETypes.h"

#include <functional>
#include <vector>

namespace acrohost {

// How many coordinates follow a segment code in path data; Failure for a
// code the host does not know.
int coordinateCount(PDEPathElementType type);

// Calls visit with each segment of the path data and its coordinates;
// Failure, before any call, for data that ends inside a segment or holds an
// unknown code.
void forEachSegment(const std::vector<ASInt32>& data,
                    const std::function<void(PDEPathElementType, const ASFixed* coordinates)>& visit);

} // namespace acrohost
