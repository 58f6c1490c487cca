/*
 * Lays pages out after a repeating pattern. A cell's place in the running order splits into a
 * group number and a pattern entry, which together give the source page. GetSheetCount and
 * ImposePage must use the same entry count and group size, or sides would be missing or blank.
 */
#include "PDF/Imposition/GeneratorShuffle.h"

#include "PDF/Imposition/GridPages.h"
#include "PDF/Imposition/Translation.h"

namespace pdf::imposition {

GeneratorShuffle::GeneratorShuffle(std::int32_t pages, std::int32_t columns, std::int32_t rows, std::uint64_t groupSize,
                                   const std::string& pattern, bool duplex, bool rotate90)
    : BaseRegularGridGenerator(pages, columns, rows, duplex, std::string(), rotate90)
    , m_list(groupSize, pattern)
{
}

std::uint64_t GeneratorShuffle::GetSheetCount() const
{
    const std::uint64_t entries = m_list.GetPagesCount();
    // An empty pattern still gives one blank side, or a front and a back.
    if (entries == 0)
        return isDoubleSided() ? 2 : 1;
    // A group size of 0 takes no pages: its pattern can hold only blanks.
    const std::uint64_t groupSize = m_list.GetGroupSize();
    const auto pages = static_cast<std::uint64_t>(sourcePagesCount());
    // Rounded up so that a last partial group gets a full run of the pattern: 10 pages in groups
    // of 4 make 3 groups.
    const std::uint64_t groups = groupSize == 0 ? 0 : (pages + groupSize - 1) / groupSize;
    return sidesForCells(groups * entries, static_cast<std::uint64_t>(pagesCount()), isDoubleSided());
}

void GeneratorShuffle::ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                                  LayoutPageDescriptor& descriptor) const
{
    const std::uint64_t entries = m_list.GetPagesCount();
    // Blank first, so that the early returns below leave an empty cell even in a reused
    // descriptor.
    descriptor.page = -1;
    descriptor.rotation = 0;
    if (entries == 0)
        return;

    const std::uint64_t place = consecutivePlace(sheetIndex, column, row);
    const ShuffleList::Page& entry = m_list.GetPage(place % entries);
    if (entry.page < 1)
        return;
    const std::uint64_t group = place / entries;
    // Entries count from 1, pages from 0: group 2 of size 4 with entry 3 gives page 10, which is
    // blank in a 10-page document.
    const std::int64_t page =
        existingPage(group * m_list.GetGroupSize() + static_cast<std::uint64_t>(entry.page) - 1, sourcePagesCount());
    if (page < 0)
        return;
    descriptor.page = page;
    descriptor.rotation = entry.rotate180 ? 180 : 0;
}

void GeneratorShuffle::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    BaseRegularGridGenerator::setupCustomTextVariables(formatter);
    formatter->setVariable("layout", translation::get("Shuffle"));
}

} // namespace pdf::imposition
