/*
 * Turns page and cell counts into sheet sides, and page indices past the end into blanks.
 */
#include "PDF/Imposition/GridPages.h"

namespace pdf::imposition {

std::int64_t existingPage(std::uint64_t page, std::int64_t pagesCount)
{
    // The count is tested for being positive before the cast, which would make a negative one
    // huge.
    return pagesCount > 0 && page < static_cast<std::uint64_t>(pagesCount) ? static_cast<std::int64_t>(page) : -1;
}

std::uint64_t sidesForCells(std::uint64_t places, std::uint64_t cellsPerSide, bool duplex)
{
    if (cellsPerSide == 0)
        return 0;
    const std::uint64_t sides = (places + cellsPerSide - 1) / cellsPerSide;
    return duplex && sides % 2 == 1 ? sides + 1 : sides;
}

std::uint64_t sidesForCopies(std::uint64_t pages, std::uint64_t copies, std::uint64_t cellsPerSide, bool duplex)
{
    if (cellsPerSide == 0)
        return 0;
    if (!duplex)
        return (pages * copies + cellsPerSide - 1) / cellsPerSide;
    // 5 pages count as 3 pairs; 3 copies on 4 cells need 3 fronts, so 6 sides.
    const std::uint64_t evenPages = pages + pages % 2;
    return 2 * ((evenPages / 2 * copies + cellsPerSide - 1) / cellsPerSide);
}

} // namespace pdf::imposition
