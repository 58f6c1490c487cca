#include "PDF/Imposition/DashPatterns.h"

#include <algorithm>
#include <cmath>

namespace pdf::imposition {

namespace {

double lineLength(const LineParameters& line)
{
    return std::hypot(line.pt2.x - line.pt1.x, line.pt2.y - line.pt1.y);
}

} // namespace

void setupDashedLine(LineParameters& line, double width)
{
    const double length = lineLength(line);
    // A dash array of zeros is invalid PDF; a line without length stays solid.
    if (length == 0)
        return;
    const double dash = std::max(std::min(length / 3, 3 * width), 1.0);
    // Counted in doubles: a length that is not a finite number gives no count and a solid line.
    const double dashes = std::floor((length + dash) / (2 * dash) + 0.5);
    if (!(dashes >= 1) || !std::isfinite(dashes))
        return;
    const auto fitted = static_cast<float>(length / (2 * dashes - 1));
    line.dashes.push_back(fitted);
    line.dashes.push_back(fitted);
}

void setupDottedLine(LineParameters& line, double width)
{
    const double length = lineLength(line);
    // A hairline has no dot length: dots of 0 would make an invalid dash array.
    if (!(width > 0) || 3 * width > length || length == 0) {
        setupDashedLine(line, width);
        return;
    }
    line.dashes.push_back(static_cast<float>(width));
    line.dashes.push_back(static_cast<float>(width));
}

} // namespace pdf::imposition
