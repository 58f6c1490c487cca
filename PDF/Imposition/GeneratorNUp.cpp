/*
 * Fills the cells of a regular grid with consecutive source pages, side after side, and leaves the
 * grid itself to the base class.
 */
#include "PDF/Imposition/GeneratorNUp.h"

#include "PDF/Imposition/GridPages.h"
#include "PDF/Imposition/Translation.h"

namespace pdf::imposition {

GeneratorNUp::GeneratorNUp(std::int32_t pages, std::int32_t columns, std::int32_t rows, bool duplex,
                           const std::string& flipRules, bool rotate90)
    : BaseRegularGridGenerator(pages, columns, rows, duplex, flipRules, rotate90)
{
}

std::uint64_t GeneratorNUp::GetSheetCount() const
{
    return sidesForCells(static_cast<std::uint64_t>(sourcePagesCount()), static_cast<std::uint64_t>(pagesCount()),
                         isDoubleSided());
}

void GeneratorNUp::ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                              LayoutPageDescriptor& descriptor) const
{
    // The place is counted without regard to the number of source pages, so existingPage compares
    // it with that number for cells beyond the last page.
    descriptor.page = existingPage(consecutivePlace(sheetIndex, column, row), sourcePagesCount());
}

void GeneratorNUp::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    // The base class goes first, so the layout name set here comes last.
    BaseRegularGridGenerator::setupCustomTextVariables(formatter);
    formatter->setVariable("layout", translation::get("N-Up"));
}

} // namespace pdf::imposition
