#pragma once

#include <cstdint>

// Page arithmetic shared by the layouts.
namespace pdf::imposition {

// The page, or -1 (a blank cell) when it is not below the page count.
std::int64_t existingPage(std::uint64_t page, std::int64_t pagesCount);

// The sheet sides that `places` cells need at `cellsPerSide` per side; duplex jobs
// end on a back side.
std::uint64_t sidesForCells(std::uint64_t places, std::uint64_t cellsPerSide, bool duplex);

// The sheet sides for `pages` each shown `copies` times, on duplex jobs front and back
// alternately: the pages are counted in pairs.
std::uint64_t sidesForCopies(std::uint64_t pages, std::uint64_t copies, std::uint64_t cellsPerSide, bool duplex);

} // namespace pdf::imposition
