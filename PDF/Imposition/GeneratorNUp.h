#pragma once

#include "PDF/Imposition/BaseRegularGridGenerator.h"

namespace pdf::imposition {

// The source pages one after the other in the cells of every sheet; on duplex jobs
// the cell behind each front cell shows the next page.
class GeneratorNUp : public BaseRegularGridGenerator
{
public:
    GeneratorNUp(std::int32_t pages, std::int32_t columns, std::int32_t rows, bool duplex, const std::string& flipRules,
                 bool rotate90);

    std::uint64_t GetSheetCount() const override;
    void ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                    LayoutPageDescriptor& descriptor) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;
};

} // namespace pdf::imposition
