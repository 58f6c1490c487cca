#pragma once

#include <cstdint>
#include <vector>

namespace pdf::imposition {

// The two grid cells on either side of a signature's spine on the side that
// shows its outer spread: first the cell that comes later in row-by-row order,
// then the earlier one. Rows count from the top of the side, columns from its left.
struct sCollateMarkAnchors
{
    std::int64_t rowA = 0;
    std::int64_t colA = 0;
    std::int64_t rowB = 0;
    std::int64_t colB = 0;

    bool operator==(const sCollateMarkAnchors& other) const
    {
        return rowA == other.rowA && colA == other.colA && rowB == other.rowB && colB == other.colB;
    }
};

namespace booklet {

// Where the collating mark of one perfect-bound signature goes.
struct sCollatingAnchor
{
    std::int64_t signatureIndex = 0; // 0 for the first signature
    sCollateMarkAnchors anchors;

    bool operator==(const sCollatingAnchor& other) const
    {
        return signatureIndex == other.signatureIndex && anchors == other.anchors;
    }
};

using CollatingAnchors = std::vector<sCollatingAnchor>;

} // namespace booklet
} // namespace pdf::imposition
