#pragma once

#include "PDF/Imposition/FlippingRules.h"
#include "PDF/Imposition/IGenerator.h"
#include "PDF/Types/ImpositionEnums.h"

#include <cstdint>
#include <string>

namespace pdf::imposition {

// A main block of columns × rows cells in the page's own orientation and, in the space
// left beside it, an extra block of cells turned by 90 degrees: to the right of the main
// block when the cells are at least as wide as high, else below it.
class GeneratorDutchCut : public IGenerator
{
public:
    GeneratorDutchCut(std::int32_t pages, std::int32_t columns, std::int32_t rows, std::int32_t extraColumns,
                      std::int32_t extraRows, std::int32_t copies, bool duplex, eDutchCutExtraBlockAlignment alignment,
                      bool cutStack, const std::string& flipRules, const std::string& extraFlipRules, bool rotate90);

    std::int32_t targetColumns() const { return m_columns; }
    std::int32_t targetRows() const { return m_rows; }
    std::int32_t extraColumns() const { return m_extraColumns; }
    std::int32_t extraRows() const { return m_extraRows; }

    std::uint64_t GetSheetCount() const override;
    LayoutSheetDescriptor GetSheetContent(std::uint64_t sheetIndex) const override;
    SizeTemplate<double> computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                         const GapsList& gapsV) const override;
    bool canFitToSize() const override { return true; }
    void fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                   const GapsList& gapsV) override;
    std::int32_t pagesCount() const override;
    std::int32_t page(std::int32_t k, bool back) const override;
    RectTemplate<double> computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                        const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                        const GapsList& gapsV) const override;
    RectTemplate<double> computeBleedBox(std::int32_t k, const SizeTemplate<double>& pageSize,
                                         const RectTemplate<double>& trim, const RectTemplate<double>& limit,
                                         const GapsList& gapsH, const GapsList& gapsV) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;
    bool supportsRotate90() const override { return true; }
    void afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const override;
    void afterProcessingSheet(Sheet& sheet, const sImpositionStatus& status,
                              const SheetImpositionParameters& parameters) const override;

private:
    // A main cell is w wide and h high: the page, turned with the pages.
    SizeTemplate<double> cellSize(const SizeTemplate<double>& pageSize) const;
    bool hasExtraBlock() const { return m_extraColumns > 0 && m_extraRows > 0; }
    // The extra block stands right of the main block, else below it.
    static bool extraOnTheRight(const SizeTemplate<double>& cell) { return cell.width >= cell.height; }
    std::int32_t mainCells() const { return m_columns * m_rows; }
    std::int64_t pageOfCell(std::uint64_t sheetIndex, std::int32_t local) const;
    // The surplus of the longer block along the shorter one, spread by the Even alignment.
    double evenSpacing(double mainLength, double extraCellLength, std::int32_t extraCells) const;

    std::int32_t m_count;
    std::int32_t m_rows;
    std::int32_t m_columns;
    std::int32_t m_extraRows;
    std::int32_t m_extraColumns;
    std::int32_t m_copies;
    bool m_duplex;
    bool m_cutStack;
    bool m_rotate90;
    eDutchCutExtraBlockAlignment m_alignment;
    FlippingRules m_rules;
    FlippingRules m_extraRules;
};

} // namespace pdf::imposition
