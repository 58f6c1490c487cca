#pragma once

#include "PDF/Imposition/FlippingRules.h"
#include "PDF/Imposition/IGenerator.h"

#include <cstdint>
#include <string>

namespace pdf::imposition {

// The layouts whose cells form one regular grid of equal cells. Cells are numbered
// k = row × columns + column, rows from the top, columns from the left of the front side.
// Derived layouts choose the source page of each cell.
class BaseRegularGridGenerator : public IGenerator
{
public:
    BaseRegularGridGenerator(std::int32_t pages, std::int32_t columns, std::int32_t rows, bool duplex,
                             const std::string& flipRules, bool rotate90);

    std::int32_t sourcePagesCount() const { return m_count; }
    std::int32_t targetColumns() const { return m_columns; }
    std::int32_t targetRows() const { return m_rows; }
    bool isDoubleSided() const { return m_doubleSided; }

    LayoutSheetDescriptor GetSheetContent(std::uint64_t sheetIndex) const override;
    SizeTemplate<double> computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                         const GapsList& gapsV) const override;
    bool canFitToSize() const override { return true; }
    void fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                   const GapsList& gapsV) override;
    std::int32_t pagesCount() const override { return m_columns * m_rows; }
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

    // Fills the page, and may set the rotation, of the cell at (row, column) as seen on its side.
    virtual void ImposePage(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row,
                            LayoutPageDescriptor& descriptor) const = 0;

    // Where the place of a cell stands when the two sides of a physical sheet take
    // consecutive places, alternating a front cell and the cell behind it.
    static SheetRowCol computeDoublesidePage(const SheetRowCol& cell, std::uint64_t rows, std::uint64_t columns);

protected:
    // The place of the cell at (row, column) of a side in the run of all cells, sheet after
    // sheet; on duplex jobs the two sides of a sheet alternate, a front cell and the cell behind it.
    std::uint64_t consecutivePlace(std::uint64_t sheetIndex, std::int32_t column, std::int32_t row) const;
    // The cell size: the page size, turned with the pages.
    SizeTemplate<double> cellSize(const SizeTemplate<double>& pageSize) const;

private:
    std::int32_t m_count;
    std::int32_t m_columns;
    std::int32_t m_rows;
    bool m_doubleSided;
    bool m_rotate90;
    FlippingRules m_rules;
};

} // namespace pdf::imposition
