/*
 * Walks path data, a flat list in which each segment code is followed by its coordinates;
 * coordinateCount gives the step from one code to the next.
 */
#include "tools/acrohost/content/PathData.h"

#include "tools/acrohost/Failure.h"

#include <string>

namespace acrohost {

int coordinateCount(PDEPathElementType type)
{
    switch (type) {
    case kPDEMoveTo:
    case kPDELineTo:
        return 2;
    case kPDECurveTo:
        return 6;
    case kPDECurveToV:
    case kPDECurveToY:
    case kPDERect:
        return 4;
    case kPDEClosePath:
        return 0;
    default:
        throw Failure("Unknown path segment " + std::to_string(type) + ".");
    }
}

void forEachSegment(const std::vector<ASInt32>& data,
                    const std::function<void(PDEPathElementType, const ASFixed* coordinates)>& visit)
{
    // A first pass checks everything, so visit never sees part of a bad path. A move-to needs two
    // values: with three entries in all, 3 - 0 - 1 = 2 is enough, and the next index, 3, ends the
    // loop.
    for (std::size_t i = 0; i < data.size(); i += 1 + coordinateCount(static_cast<PDEPathElementType>(data[i]))) {
        if (data.size() - i - 1 < std::size_t(coordinateCount(static_cast<PDEPathElementType>(data[i]))))
            throw Failure("The path data ends inside a segment.");
    }
    for (std::size_t i = 0; i < data.size();) {
        const auto type = static_cast<PDEPathElementType>(data[i]);
        visit(type, data.data() + i + 1);
        i += 1 + coordinateCount(type);
    }
}

} // namespace acrohost
