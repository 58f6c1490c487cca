/*
 * Numbers the cells of a printed pile and turns each number into a source page. Side, column and
 * row act as the digits of one number, and the order decides which digit runs fastest. ImposePage
 * hands the grid, the switches and the side count to CutStack_GetPage, which mirrors the
 * coordinates, asks stackPosition for the number and passes the page through existingPage. The
 * side count is part of the numbering, so it has to be the count for the whole job.
 */
#include "PDF/Imposition/GeneratorCutStack.h"

#include "PDF/Imposition/GridPages.h"
#include "PDF/Imposition/Translation.h"

#include <optional>

namespace pdf::imposition {

namespace {

// The position of (sheet, x, y) when the three are counted in the order's sequence, fastest first.
std::optional<std::uint64_t> stackPosition(eCutStackOrder order, std::uint64_t sheet, std::uint64_t sheets,
                                           std::uint64_t x, std::uint64_t columns, std::uint64_t y, std::uint64_t rows)
{
    // With 3 sheets, 2 columns and 2 rows, sheet 1, x 1, y 0 gives 1 + 3 * (1 + 2 * 0) = 4 for
    // DeepRightDown and 1 + 2 * (0 + 2 * 1) = 5 for RightDownDeep.
    switch (order) {
    case eCutStackOrder::DeepRightDown:
        return sheet + sheets * (x + columns * y);
    case eCutStackOrder::DeepDownRight:
        return sheet + sheets * (y + rows * x);
    case eCutStackOrder::RightDeepDown:
        return x + columns * (sheet + sheets * y);
    case eCutStackOrder::RightDownDeep:
        return x + columns * (y + rows * sheet);
    case eCutStackOrder::DownDeepRight:
        return y + rows * (sheet + sheets * x);
    case eCutStackOrder::DownRightDeep:
        return y + rows * (x + columns * sheet);
    }
    // A value outside the enumerators has no position; CutStack_GetPage turns this into a blank
    // cell.
    return std::nullopt;
}

} // namespace

GeneratorCutStack::GeneratorCutStack(std::int32_t pages, std::int32_t columns, std::int32_t rows, bool duplex,
                                     bool rightToLeft, bool downToUp, bool reverseSheets, eCutStackOrder order,
                                     const std::string& flipRules, bool rotate90)
    : BaseRegularGridGenerator(pages, columns, rows, duplex, flipRules, rotate90)
    , m_order(order)
    , m_rightToLeft(rightToLeft)
    , m_downToUp(downToUp)
    , m_reverseSheets(reverseSheets)
{
}

std::uint64_t GeneratorCutStack::GetSheetCount() const
{
    return sidesForCells(static_cast<std::uint64_t>(sourcePagesCount()), static_cast<std::uint64_t>(pagesCount()),
                         isDoubleSided());
}

void GeneratorCutStack::ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                                   LayoutPageDescriptor& descriptor) const
{
    descriptor.page =
        CutStack_GetPage(sheetIndex, column, row, GetSheetCount(), targetColumns(), targetRows(), sourcePagesCount(),
                         isDoubleSided(), m_rightToLeft, m_downToUp, m_reverseSheets, m_order);
}

void GeneratorCutStack::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    BaseRegularGridGenerator::setupCustomTextVariables(formatter);
    formatter->setVariable("layout", translation::get("Cut Stack"));
}

std::int64_t CutStack_GetPage(std::uint64_t sheet, std::int32_t column, std::int32_t row, std::uint64_t sheets,
                              std::int32_t columns, std::int32_t rows, std::int64_t pagesCount, bool duplex,
                              bool rightToLeft, bool downToUp, bool reverseSheets, eCutStackOrder order)
{
    const auto C = static_cast<std::uint64_t>(columns);
    const auto R = static_cast<std::uint64_t>(rows);
    // The column must lie in 0 to C - 1, or the unsigned subtraction wraps around.
    const std::uint64_t B =
        rightToLeft ? C - 1 - static_cast<std::uint64_t>(column) : static_cast<std::uint64_t>(column);
    const std::uint64_t Y = downToUp ? R - 1 - static_cast<std::uint64_t>(row) : static_cast<std::uint64_t>(row);
    // The front or back test below uses the reversed number: of 6 sides, side 0 becomes 5 and
    // counts as a back.
    const std::uint64_t S = reverseSheets ? sheets - 1 - sheet : sheet;
    // A back side counts its columns as seen from the front.
    const bool back = duplex && S % 2 == 1;
    // In 3 columns, back column 2 lies behind front column 0; mirroring gives both X = 0.
    const std::uint64_t X = back ? C - 1 - B : B;

    const bool deepFirst = order == eCutStackOrder::DeepRightDown || order == eCutStackOrder::DeepDownRight;
    std::optional<std::uint64_t> page;
    // When depth runs fastest, the two sides of a sheet already get neighbouring numbers. The
    // other orders would put neighbours side by side on one side, so they count page pairs
    // instead: RightDownDeep with 2 columns, 1 row and 4 sides puts pair 1 at X 1 of the first
    // sheet, page 2 in front and page 3 behind.
    if (!duplex || deepFirst) {
        page = stackPosition(order, S, sheets, X, C, Y, R);
    } else {
        // Physical sheets and page pairs: a front cell shows the even page, the cell behind it the odd one.
        const std::optional<std::uint64_t> pair = stackPosition(order, S / 2, sheets / 2, X, C, Y, R);
        if (pair)
            page = 2 * *pair + S % 2;
    }
    return page ? existingPage(*page, pagesCount) : -1;
}

} // namespace pdf::imposition
