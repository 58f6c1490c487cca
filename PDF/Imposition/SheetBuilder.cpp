/*
 * Builds one sheet side by walking the grid of layout copies and, within each copy, the
 * generator's cells. The generator supplies each cell's trim and bleed box, the page processors
 * turn them into sheet content, and the sheet processors then work on the finished side. Back
 * sides are computed unmirrored and flipped cell by cell, so code before that flip and code after
 * it see different coordinates. Generator hooks run before and after the sheet and each copy, and
 * may rely on that order.
 */
#include "PDF/Imposition/SheetBuilder.h"

#include "PDF/Imposition/SheetHelpers.h"
#include "PDF/Imposition/Translation.h"

namespace pdf::imposition {

namespace {

// Room for bleed beyond the outer edges of the layout.
constexpr double kOuterBleedAllowance = 300;

// Back sides are built as seen from the back and mirrored about the sheet's vertical centre line.
RectTemplate<double> mirrored(const RectTemplate<double>& rect, double sheetWidth)
{
    return {sheetWidth - rect.x1, rect.y0, sheetWidth - rect.x0, rect.y1};
}

} // namespace

SheetBuilder::SheetBuilder(const SizeTemplate<double>& sheetSize, const RectTemplate<double>& margins,
                           const std::string& gapsH, const std::string& gapsV, const SizeTemplate<double>& pageSize,
                           bool duplex, const PointTemplate<double>& backOffset, bool flipBack,
                           const GridStepAndRepeat* grid)
    : m_sheetSize(sheetSize)
    , m_margins(margins)
    , m_gapsV(gapsV)
    , m_gapsH(gapsH)
    , m_pageSize(pageSize)
    , m_duplex(duplex)
    , m_backOffset(backOffset)
    , m_flipBack(flipBack)
    , m_grid(grid ? *grid : GridStepAndRepeat())
{
}

SheetBuilder::~SheetBuilder() = default;

void SheetBuilder::AddProcessor(std::unique_ptr<IPageProcessor> processor)
{
    m_pageProcessors.push_back(std::move(processor));
}

void SheetBuilder::AddProcessor(std::unique_ptr<ISheetProcessor> processor)
{
    m_sheetProcessors.push_back(std::move(processor));
}

void SheetBuilder::RemoveProcessors()
{
    m_pageProcessors.clear();
    m_sheetProcessors.clear();
}

void SheetBuilder::ProcessSinglePage(Sheet& sheet, const LayoutPageDescriptor& descriptor,
                                     const RectTemplate<double>& trim, const RectTemplate<double>& bleed) const
{
    // Each processor gets the same cell boxes and sees what the ones before it added to the sheet.
    for (const auto& processor : m_pageProcessors)
        processor->Process(sheet, descriptor, trim, bleed);
}

RectTemplate<double> SheetBuilder::computeGridBleeds(const RectTemplate<double>& gridRect, std::int32_t column,
                                                     std::int32_t row) const
{
    // Between copies each one may bleed up to the middle of the gap.
    const double left = column == 0 ? kOuterBleedAllowance : m_grid.gapH / 2;
    // With two columns and a gap of 20, the first copy may bleed 300 to the left and 10 to the
    // right, the second 10 to the left and 300 to the right, so neighbours meet in the middle of
    // the gap without overlapping.
    const double right = column == m_grid.columns - 1 ? kOuterBleedAllowance : m_grid.gapH / 2;
    const double top = row == 0 ? kOuterBleedAllowance : m_grid.gapV / 2;
    const double bottom = row == m_grid.rows - 1 ? kOuterBleedAllowance : m_grid.gapV / 2;
    return {gridRect.x0 - left, gridRect.y0 - bottom, gridRect.x1 + right, gridRect.y1 + top};
}

void SheetBuilder::GenerateSheet(Sheet& sheet, const IGeneratorPtr& generator, const LayoutSheetDescriptor& descriptor,
                                 std::uint64_t sheetIndex, std::uint64_t sheetsCount) const
{
    // Duplex sides alternate, so the odd indexes are backs; without duplex every side is a front.
    const bool back = m_duplex && sheetIndex % 2 == 1;
    const sImpositionStatus status{sheetIndex, sheetsCount};
    const SizeTemplate<double> gridSize = generator->computeGridSize(m_pageSize, m_gapsH, m_gapsV);
    const SheetImpositionParameters params{generator, m_grid, gridSize, m_duplex};
    generator->beforeProcessingSheet(sheet, status, params);

    for (std::int32_t row = 0; row < m_grid.rows; ++row) {
        for (std::int32_t column = 0; column < m_grid.columns; ++column) {
            // Copies are laid out from the top left corner of the content area, rows downwards.
            double xLeft = m_margins.x0 + column * (gridSize.width + m_grid.gapH);
            double yTop = m_sheetSize.height - m_margins.y1 - row * (gridSize.height + m_grid.gapV);
            // The back offset moves the whole copy, so its bleed limit and gap strips stay with its cells.
            if (back) {
                // The x offset is subtracted because mirroring reverses it: a positive value ends
                // up moving the back to the right. Mirroring leaves y alone, so a positive y
                // offset simply moves the copy up.
                xLeft -= m_backOffset.x;
                yTop += m_backOffset.y;
            }
            const RectTemplate<double> gridRect(xLeft, yTop - gridSize.height, xLeft + gridSize.width, yTop);
            // The gap lists are held by reference, so this object must not outlive the builder.
            const GeneratorGPP gpp{sheetIndex, m_pageSize, gridRect, computeGridBleeds(gridRect, column, row),
                                   m_gapsH,    m_gapsV};
            generator->beforeProcessingGrid(sheet, gpp);

            for (std::int32_t k = 0; k < generator->pagesCount(); ++k) {
                // The generator numbers the cells by position k, and page() picks the descriptor
                // for that position, which can differ between front and back.
                const LayoutPageDescriptor& cell = descriptor.at(generator->page(k, back));
                // The trim box is computed relative to the copy's top left corner and then moved
                // there; the bleed box needs the moved trim, since its limit is in sheet
                // coordinates.
                RectTemplate<double> trim =
                    generator->computeTrimBox(k, cell.offset, m_pageSize, m_gapsH, m_gapsV).translated(xLeft, yTop);
                RectTemplate<double> bleed =
                    generator->computeBleedBox(k, m_pageSize, trim, gpp.gridBleedRect, m_gapsH, m_gapsV);
                // Mirroring has to wait until both boxes are known, because the bleed is derived
                // from the unmirrored trim and limit.
                if (back) {
                    trim = mirrored(trim, m_sheetSize.width);
                    bleed = mirrored(bleed, m_sheetSize.width);
                }
                ProcessSinglePage(sheet, cell, trim, bleed);
            }
            generator->afterProcessingGrid(sheet, gpp);
        }
    }

    // The generator's strips stand where the cells stood before mirroring; the strips between
    // copies are measured from the placed pages, which are mirrored already.
    if (back)
        for (sGapRect& gap : sheet.gaps)
            gap.rect = mirrored(gap.rect, m_sheetSize.width);
    // This must follow the mirroring loop above, or the strips between copies would be mirrored a
    // second time. It must also come before the sheet processors, so that they find the complete
    // list of gaps.
    addGridStepAndRepeatGaps(sheet, params);

    for (const auto& processor : m_sheetProcessors)
        processor->Process(sheet, status, params);
    // This hook sees the sheet after the sheet processors have changed it, for example after a
    // turn of the content.
    generator->afterProcessingSheet(sheet, status, params);

    if (m_grid.columns > 1 || m_grid.rows > 1) {
        std::string info = translation::get("{cols}x{rows} grid copies");
        translation::fmt(info, "{cols}", m_grid.columns);
        translation::fmt(info, "{rows}", m_grid.rows);
        sheet.infos.push_back(info);
    }
}

// Strips are stepped from the top left corner of the united trim boxes. With the top at 800,
// copies 300 high and a gap of 20, the first strip spans 480 to 500 and the second 160 to 180.
// Each strip runs across the full extent of the placed pages.
void SheetBuilder::addGridStepAndRepeatGaps(Sheet& sheet, const SheetImpositionParameters& parameters)
{
    const GridStepAndRepeat& grid = parameters.grid;
    if (grid.rows == 1 && grid.columns == 1)
        return;
    RectTemplate<double> crop;
    if (!helpers::computeSheetCropRect(sheet, crop))
        return;
    const SizeTemplate<double>& copy = parameters.gridSize;
    for (std::int32_t i = 0; i + 1 < grid.rows; ++i) {
        const double y1 = crop.y1 - (i + 1) * copy.height - i * grid.gapV;
        sheet.gaps.push_back({{crop.x0, y1 - grid.gapV, crop.x1, y1}, false, eGapType::Crop});
    }
    for (std::int32_t i = 0; i + 1 < grid.columns; ++i) {
        const double x0 = crop.x0 + (i + 1) * copy.width + i * grid.gapH;
        sheet.gaps.push_back({{x0, crop.y0, x0 + grid.gapH, crop.y1}, true, eGapType::Crop});
    }
}

} // namespace pdf::imposition
