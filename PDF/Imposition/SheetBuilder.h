#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Imposition/ISheetProcessor.h"
#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Imposition/Sheet.h"
#include "PDF/Imposition/SheetImpositionParameters.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pdf::imposition {

// Fills one sheet side from a generator's cell plan: every layout copy on the sheet,
// every cell of the copy, then the sheet processors and the information texts.
class SheetBuilder
{
public:
    // margins: left x0, bottom y0, right x1, top y1. Empty gap texts give no gaps;
    // without a grid the sheet holds one layout copy.
    SheetBuilder(const SizeTemplate<double>& sheetSize, const RectTemplate<double>& margins, const std::string& gapsH,
                 const std::string& gapsV, const SizeTemplate<double>& pageSize, bool duplex,
                 const PointTemplate<double>& backOffset, bool flipBack, const GridStepAndRepeat* grid);
    virtual ~SheetBuilder();

    SheetBuilder(const SheetBuilder&) = delete;
    SheetBuilder& operator=(const SheetBuilder&) = delete;

    const GapsList& GetGapsH() const { return m_gapsH; }
    const GapsList& GetGapsV() const { return m_gapsV; }
    const GridStepAndRepeat& gridStepAndRepeat() const { return m_grid; }
    bool flipBack() const { return m_flipBack; }

    // Processors run in the order they were added.
    void AddProcessor(std::unique_ptr<IPageProcessor> processor);
    void AddProcessor(std::unique_ptr<ISheetProcessor> processor);
    void RemoveProcessors();

    void ProcessSinglePage(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                           const RectTemplate<double>& bleed) const;
    // The limit no cell of the layout copy in (column, row) of the copy grid may bleed over.
    RectTemplate<double> computeGridBleeds(const RectTemplate<double>& gridRect, std::int32_t column,
                                           std::int32_t row) const;
    // Fills a new, empty sheet.
    void GenerateSheet(Sheet& sheet, const IGeneratorPtr& generator, const LayoutSheetDescriptor& descriptor,
                       std::uint64_t sheetIndex, std::uint64_t sheetsCount) const;

    // The gap strips between layout copies, measured from the placed pages.
    static void addGridStepAndRepeatGaps(Sheet& sheet, const SheetImpositionParameters& parameters);

private:
    SizeTemplate<double> m_sheetSize;
    RectTemplate<double> m_margins;
    GapsList m_gapsV;
    GapsList m_gapsH;
    SizeTemplate<double> m_pageSize;
    bool m_duplex;
    PointTemplate<double> m_backOffset;
    bool m_flipBack;
    GridStepAndRepeat m_grid;
    std::vector<std::unique_ptr<IPageProcessor>> m_pageProcessors;
    std::vector<std::unique_ptr<ISheetProcessor>> m_sheetProcessors;
};

} // namespace pdf::imposition
