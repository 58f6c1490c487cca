/*
 * Fills cells with repeated pages in one of three ways: one page per side when no copy count is
 * set, runs of copies in cell order on single-sided jobs, and runs of page pairs on duplex jobs.
 * GetSheetCount follows the same three cases as ImposePage, so a change to one needs the matching
 * change in the other.
 */
#include "PDF/Imposition/GeneratorStepAndRepeat.h"

#include "PDF/Imposition/GridPages.h"
#include "PDF/Imposition/Translation.h"

namespace pdf::imposition {

GeneratorStepAndRepeat::GeneratorStepAndRepeat(std::int32_t pages, std::int32_t columns, std::int32_t rows,
                                               std::int32_t copies, bool duplex, const std::string& flipRules,
                                               bool rotate90)
    : BaseRegularGridGenerator(pages, columns, rows, duplex, flipRules, rotate90)
    , m_copies(copies)
{
}

std::uint64_t GeneratorStepAndRepeat::GetSheetCount() const
{
    const auto pages = static_cast<std::uint64_t>(sourcePagesCount());
    // The side index is the page index here, so an odd page count on a duplex job gets one more
    // side for the blank last back: 5 pages take 6 sides.
    if (m_copies <= 0)
        return isDoubleSided() && pages % 2 == 1 ? pages + 1 : pages;
    return sidesForCopies(pages, static_cast<std::uint64_t>(m_copies), static_cast<std::uint64_t>(pagesCount()),
                          isDoubleSided());
}

void GeneratorStepAndRepeat::ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                                        LayoutPageDescriptor& descriptor) const
{
    const std::int64_t pages = sourcePagesCount();
    if (m_copies <= 0) {
        descriptor.page = existingPage(sheetIndex, pages);
        return;
    }
    const auto cells = static_cast<std::uint64_t>(pagesCount());
    const auto columns = static_cast<std::uint64_t>(targetColumns());
    const auto copies = static_cast<std::uint64_t>(m_copies);
    if (!isDoubleSided()) {
        const std::uint64_t place =
            sheetIndex * cells + static_cast<std::uint64_t>(row) * columns + static_cast<std::uint64_t>(column);
        descriptor.page = existingPage(place / copies, pages);
        return;
    }
    // Fronts show the even pages, each repeated in cell order; the cell behind shows the next page.
    const bool back = sheetIndex % 2 == 1;
    // The column is mirrored on backs so that both faces of a cell get the same place and
    // therefore the same pair. With 3 columns, 2 rows and 4 copies, side 3, row 0, column 2 maps
    // to front column 0, place 6, pair 1 and page 3.
    const auto frontColumn = static_cast<std::uint64_t>(back ? targetColumns() - 1 - column : column);
    const std::uint64_t place = (sheetIndex / 2) * cells + static_cast<std::uint64_t>(row) * columns + frontColumn;
    descriptor.page = existingPage(2 * (place / copies) + sheetIndex % 2, pages);
}

void GeneratorStepAndRepeat::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    BaseRegularGridGenerator::setupCustomTextVariables(formatter);
    // Without a copy count one page fills the whole side, so the text shows the number of cells.
    const std::int32_t copies = m_copies > 0 ? m_copies : targetRows() * targetColumns();
    formatter->setVariable("copies", std::to_string(copies));
    formatter->setVariable("layout", translation::get("Step & Repeat"));
}

} // namespace pdf::imposition
