#pragma once

#include "PDF/Imposition/BaseRegularGridGenerator.h"
#include "PDF/Types/ImpositionEnums.h"

namespace pdf::imposition {

// Pages laid out so that the printed pile, cut once and the stacks put on each other,
// reads in order: every cell position runs through the pile.
class GeneratorCutStack : public BaseRegularGridGenerator
{
public:
    GeneratorCutStack(std::int32_t pages, std::int32_t columns, std::int32_t rows, bool duplex, bool rightToLeft,
                      bool downToUp, bool reverseSheets, eCutStackOrder order, const std::string& flipRules,
                      bool rotate90);

    std::uint64_t GetSheetCount() const override;
    void ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                    LayoutPageDescriptor& descriptor) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;

private:
    eCutStackOrder m_order;
    bool m_rightToLeft;
    bool m_downToUp;
    bool m_reverseSheets;
};

// The page of the cell (column, row) of sheet side `sheet` out of `sheets`; -1 for a blank cell.
std::int64_t CutStack_GetPage(std::uint64_t sheet, std::int32_t column, std::int32_t row, std::uint64_t sheets,
                              std::int32_t columns, std::int32_t rows, std::int64_t pagesCount, bool duplex,
                              bool rightToLeft, bool downToUp, bool reverseSheets, eCutStackOrder order);

} // namespace pdf::imposition
