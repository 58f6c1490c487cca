#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetImpositionParameters.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <memory>

namespace pdf::imposition {

// A layout: which source page goes into which cell of which sheet side, and where
// the cells of one layout copy stand.
class IGenerator
{
public:
    virtual ~IGenerator();

    virtual std::uint64_t GetSheetCount() const = 0;
    virtual LayoutSheetDescriptor GetSheetContent(std::uint64_t sheetIndex) const = 0;
    // The size of one layout copy.
    virtual SizeTemplate<double> computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                 const GapsList& gapsV) const = 0;
    virtual bool canFitToSize() const = 0;
    // Recomputes the grid so that it fits the area.
    virtual void fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize,
                           const GapsList& gapsH, const GapsList& gapsV) = 0;
    // Cells of one layout copy.
    virtual std::int32_t pagesCount() const = 0;
    // Index into the side's descriptors of the one placed in cell k.
    virtual std::int32_t page(std::int32_t k, bool back) const = 0;
    // Trim box of cell k relative to the top left corner of the layout copy (y downwards negative).
    virtual RectTemplate<double> computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                                const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                const GapsList& gapsV) const = 0;
    // Bleed limit of cell k on the sheet.
    virtual RectTemplate<double> computeBleedBox(std::int32_t k, const SizeTemplate<double>& pageSize,
                                                 const RectTemplate<double>& trim, const RectTemplate<double>& limit,
                                                 const GapsList& gapsH, const GapsList& gapsV) const = 0;
    virtual void setupCustomTextVariables(const ITextFormatterPtr& formatter) const = 0;
    virtual bool supportsRotate90() const = 0;
    virtual void beforeProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const;
    virtual void afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const = 0;
    virtual void beforeProcessingSheet(Sheet& sheet, const sImpositionStatus& status,
                                       const SheetImpositionParameters& parameters) const;
    virtual void afterProcessingSheet(Sheet& sheet, const sImpositionStatus& status,
                                      const SheetImpositionParameters& parameters) const = 0;
};

using IGeneratorPtr = std::shared_ptr<IGenerator>;

} // namespace pdf::imposition
