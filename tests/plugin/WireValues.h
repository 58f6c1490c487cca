#pragma once

#include "PDF/Types/Geometry.h"
#include "PDF/Types/Transform2D.h"
#include "pipe/messages.pb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace acrohost::test {

// A wire rectangle: its origin and size.
fvpipe::Rect rect(double x, double y, double width, double height);

// A placement of the document's page by the matrix, clipped to the polygon.
fvpipe::PageParams placement(const std::string& document, std::uint32_t index, const pdf::Transform2D& matrix,
                             const std::vector<pdf::PointTemplate<double>>& clip);

} // namespace acrohost::test
