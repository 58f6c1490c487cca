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
    SheetRowCol cell{sheetIndex, static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column)};
    if (isDoubleSided())
        cell = computeDoublesidePage(cell, static_cast<std::uint64_t>(targetRows()),
                                     static_cast<std::uint64_t>(targetColumns()));
    const std::uint64_t place = cell.sheet * static_cast<std::uint64_t>(pagesCount())
        + cell.row * static_cast<std::uint64_t>(targetColumns()) + cell.col;
    descriptor.page = existingPage(place, sourcePagesCount());
}

void GeneratorNUp::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    BaseRegularGridGenerator::setupCustomTextVariables(formatter);
    formatter->setVariable("layout", translation::get("N-Up"));
}

} // namespace pdf::imposition
