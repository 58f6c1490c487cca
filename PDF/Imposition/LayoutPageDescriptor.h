#pragma once

#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace pdf::imposition {

// Bits of the crop-mark and edge sets of a cell: two bits per side.
namespace cellEdges {
constexpr std::uint32_t Left = 0x03;   // first column
constexpr std::uint32_t Top = 0x0C;    // first row
constexpr std::uint32_t Right = 0x30;  // last column
constexpr std::uint32_t Bottom = 0xC0; // last row
constexpr std::uint32_t All = 0xFF;
} // namespace cellEdges

// One cell of a sheet side as a generator lays it out.
struct LayoutPageDescriptor
{
    LayoutPageDescriptor() = default;
    explicit LayoutPageDescriptor(std::int64_t page_)
        : page(page_)
    {
    }

    std::int64_t page = -1; // source page; -1 for a blank cell
    std::int32_t rotation = 0;
    std::uint32_t cropMarks = cellEdges::All; // crop-mark lines that may be drawn here
    std::uint32_t edgeFlags = 0;              // edges of the grid the cell stands on
    std::pair<std::int64_t, std::int64_t> bookletPosition{-1, -1};
    PointTemplate<double> offset;      // added to the cell position by the trim-box computation
    RectTemplate<double> contentShift; // shift of the page content inside the cell
};

// The cells of one sheet side, in the generator's cell order.
using LayoutSheetDescriptor = std::vector<LayoutPageDescriptor>;

// A cell address; rows count from the top, columns from the left.
struct SheetRowCol
{
    std::uint64_t sheet = 0;
    std::uint64_t row = 0;
    std::uint64_t col = 0;

    bool operator==(const SheetRowCol& other) const
    {
        return sheet == other.sheet && row == other.row && col == other.col;
    }
};

} // namespace pdf::imposition
