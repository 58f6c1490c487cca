#pragma once

#include "PDF/Imposition/BaseRegularGridGenerator.h"
#include "PDF/Imposition/ShuffleList.h"

namespace pdf::imposition {

// The source pages taken in groups of a fixed size and laid out cell by cell after a
// user-written pattern that repeats for every group.
class GeneratorShuffle : public BaseRegularGridGenerator
{
public:
    GeneratorShuffle(std::int32_t pages, std::int32_t columns, std::int32_t rows, std::uint64_t groupSize,
                     const std::string& pattern, bool duplex, bool rotate90);

    std::uint64_t GetSheetCount() const override;
    void ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                    LayoutPageDescriptor& descriptor) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;

private:
    ShuffleList m_list;
};

} // namespace pdf::imposition
