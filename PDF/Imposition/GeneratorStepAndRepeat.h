#pragma once

#include "PDF/Imposition/BaseRegularGridGenerator.h"

namespace pdf::imposition {

// Every source page repeated `copies` times in consecutive cells; with 0 copies each
// sheet side shows one page in all its cells.
class GeneratorStepAndRepeat : public BaseRegularGridGenerator
{
public:
    GeneratorStepAndRepeat(std::int32_t pages, std::int32_t columns, std::int32_t rows, std::int32_t copies,
                           bool duplex, const std::string& flipRules, bool rotate90);

    std::uint64_t GetSheetCount() const override;
    void ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                    LayoutPageDescriptor& descriptor) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;

private:
    std::int32_t m_copies;
};

} // namespace pdf::imposition
