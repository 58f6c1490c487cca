/*
 * Plans the sheets of a booklet, has m_bender fold them and presents the result as a grid of page
 * cells. The queries rest on prepare, which derives the grid, the number of sides and the
 * signature size from the current settings; the grid queries call it with -1 first, so they see
 * changed settings without a separate update step. GetSheetContent calls it with the side index,
 * passes the job info to the bender and only then asks for the layout, keeping the collating
 * anchors of each side as it goes. afterProcessingGrid records the gaps between the cells as folds
 * or cuts.
 */
#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"

#include "PDF/Imposition/GridGeometry.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Imposition/Translation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pdf::imposition::booklet {

namespace {

// Rounds up for values of 0 or more and a positive divisor: 9 over 8 gives 2, and 0 gives 0.
std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace

GeneratorSaddleStitch::GeneratorSaddleStitch(std::uint64_t pageCount)
    : m_pageCount(pageCount)
    , m_bender(static_cast<int>(pageCount))
{
}

GeneratorSaddleStitch::~GeneratorSaddleStitch() = default;

std::int32_t GeneratorSaddleStitch::signatureSheets() const
{
    return std::max(m_sheetsPerSignature, 1);
}

PlatePostProcessing GeneratorSaddleStitch::platePostProcessing() const
{
    // Must match the doubling at the end of prepare: a back beside the front needs twice the
    // columns, a back below it twice the rows.
    switch (m_mode) {
    case eMode::WorkAndTurn:
        return PlatePostProcessing::BackBeside;
    case eMode::WorkAndTumble:
        return PlatePostProcessing::BackBelowRotated;
    case eMode::Sheetwise:
        break;
    }
    return PlatePostProcessing::SinglePlate;
}

void GeneratorSaddleStitch::prepare(std::int32_t sheetIndex) const
{
    // A stored type outside the five kinds would fold the sheet dozens of times.
    if (m_type < eType::up2 || m_type > eType::up32)
        throw std::runtime_error("Unknown booklet type " + std::to_string(static_cast<int>(m_type)));
    // The work modes print front and back of a folded sheet side by side, so the
    // folded sheet has one fold fewer.
    const int folds = static_cast<int>(m_type) + (m_mode == eMode::Sheetwise ? 1 : 0);
    // The row and column counts follow from the number of folds, so it has to be set before they
    // are read.
    m_bender.setBendCount(folds);
    const std::int32_t rows = m_bender.rowCount();
    const std::int32_t columns = m_bender.columnCount();
    const std::int64_t cellsPerSide = static_cast<std::int64_t>(rows) * columns;
    const auto pages = static_cast<std::int64_t>(m_pageCount);

    if (!m_perfectBound) {
        // Sides are rounded up to an even number, since a sheet has two. With 4 cells per side, 18
        // pages need 5 sides, which become 6: 3 nested sheets with room for 24 pages.
        std::int64_t sides = ceilDiv(pages, cellsPerSide);
        sides += sides % 2;
        m_sheetCount = static_cast<std::int32_t>(sides);
        m_pagesPerSignature = static_cast<std::int32_t>(cellsPerSide * sides);
        // With -1 the bender keeps its sheet count, because changing it would throw away the
        // folding already done.
        if (sheetIndex != -1)
            m_bender.setPaperUnits(static_cast<int>(sides / 2));
    } else {
        const std::int64_t sheets = signatureSheets();
        const std::int64_t pagesPerSignature = 2 * sheets * cellsPerSide;
        // With 4 cells per side and 2 sheets per signature, a signature holds 16 pages. 37 pages
        // take up 40 cells on whole sides, which makes 2 full signatures, or 8 sides. The 8 cells
        // left over need 1 short sheet, so the job has 10 sides, or 12 when fillers bring the last
        // signature to 2 sheets.
        const std::int64_t pagesOnWholeSides = cellsPerSide * ceilDiv(pages, cellsPerSide);
        const std::int64_t fullSides = pagesOnWholeSides / pagesPerSignature * 2 * sheets;
        std::int64_t shortSheets = ceilDiv(pagesOnWholeSides % pagesPerSignature, 2 * cellsPerSide);
        if (m_fillersForLastSignature && shortSheets > 0)
            shortSheets = sheets;
        m_sheetCount = static_cast<std::int32_t>(fullSides + 2 * shortSheets);
        m_pagesPerSignature = static_cast<std::int32_t>(pagesPerSignature);
        // Only sides after the full signatures get the short sheet count; in the example above
        // these are sides 8 and 9.
        if (sheetIndex != -1)
            m_bender.setPaperUnits(static_cast<int>(sheetIndex < fullSides || shortSheets == 0 ? sheets : shortSheets));
    }

    m_targetRows = m_mode == eMode::WorkAndTumble ? 2 * rows : rows;
    m_targetColumns = m_mode == eMode::WorkAndTurn ? 2 * columns : columns;
}

std::int32_t GeneratorSaddleStitch::pagesPerSignature() const
{
    prepare(-1);
    return m_pagesPerSignature;
}

std::int32_t GeneratorSaddleStitch::GetTargetRows() const
{
    prepare(-1);
    return m_targetRows;
}

std::int32_t GeneratorSaddleStitch::GetTargetColumns() const
{
    prepare(-1);
    return m_targetColumns;
}

std::uint64_t GeneratorSaddleStitch::GetSheetCount() const
{
    prepare(-1);
    return static_cast<std::uint64_t>(m_sheetCount);
}

LayoutSheetDescriptor GeneratorSaddleStitch::GetSheetContent(std::uint64_t sheetIndex) const
{
    const auto index = static_cast<std::int32_t>(sheetIndex);
    // Has to come first: it sets the folds and the number of sheets in this side's signature, on
    // which the steps below depend.
    prepare(index);

    const std::int32_t sidesPerSignature = 2 * signatureSheets();
    SignatureBender::sJobInfo info;
    info.sheetIndex = index;
    info.sheetCount = m_sheetCount;
    info.sidesPerSignature = std::min(sidesPerSignature, m_sheetCount);
    info.perfectBinding = m_perfectBound;
    info.totalPageCount = m_pageCount;
    info.outsideCreepShift = m_creep ? m_outsideCreepShift : 0.0;
    info.insideCreepShift = m_creep ? m_insideCreepShift : 0.0;

    std::int32_t localSide = index;
    if (m_perfectBound) {
        // The offset is the number of cells on the sides before this signature. With a 2 x 2 grid
        // and 2 sheets per signature, side 9 is side 1 of the third signature, whose pages start
        // at index 4 * 8 = 32.
        localSide = index % sidesPerSignature;
        info.pageOffset = m_bender.rowCount() * m_bender.columnCount() * (index - localSide);
    }
    m_bender.setGeneralJobInfo(info);
    SignatureBender::sLayout layout = m_bender.makeLayout(static_cast<std::size_t>(localSide), platePostProcessing());

    // Asking for a side again replaces its earlier anchors, and a side without anchors has no
    // entry in the map.
    if (layout.anchors.empty())
        m_collatingMarks.erase(sheetIndex);
    else
        m_collatingMarks[sheetIndex] = std::move(layout.anchors);
    // A member of a local variable is not moved implicitly on return; without std::move the cells
    // would be copied.
    return std::move(layout.cells);
}

SizeTemplate<double> GeneratorSaddleStitch::computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                            const GapsList& gapsV) const
{
    prepare(-1);
    return grid::size(m_targetColumns, m_targetRows, pageSize, gapsH, gapsV);
}

// The grid is fixed by the booklet type and mode, so fitToSize below has nothing to change.
bool GeneratorSaddleStitch::canFitToSize() const
{
    return false;
}

void GeneratorSaddleStitch::fitToSize(const SizeTemplate<double>&, const SizeTemplate<double>&, const GapsList&,
                                      const GapsList&)
{
}

std::int32_t GeneratorSaddleStitch::pagesCount() const
{
    prepare(-1);
    return m_targetRows * m_targetColumns;
}

std::int32_t GeneratorSaddleStitch::page(std::int32_t k, bool back) const
{
    prepare(-1);
    const std::int32_t column = k % m_targetColumns;
    // k - column is the first cell of the row, so a back keeps its row and mirrors the column:
    // with four columns, 4 becomes 7 and 5 becomes 6.
    return k - column + (back ? m_targetColumns - 1 - column : column);
}

RectTemplate<double> GeneratorSaddleStitch::computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                                           const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                           const GapsList& gapsV) const
{
    prepare(-1);
    return grid::cellTrimBox(k % m_targetColumns, k / m_targetColumns, offset, pageSize, gapsH, gapsV);
}

RectTemplate<double> GeneratorSaddleStitch::computeBleedBox(std::int32_t k, const SizeTemplate<double>&,
                                                            const RectTemplate<double>& trim,
                                                            const RectTemplate<double>& limit, const GapsList& gapsH,
                                                            const GapsList& gapsV) const
{
    prepare(-1);
    return grid::cellBleedBox(k % m_targetColumns, k / m_targetColumns, m_targetColumns, m_targetRows, trim, limit,
                              gapsH, gapsV);
}

void GeneratorSaddleStitch::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    prepare(-1);
    formatter->setVariable("columns", std::to_string(m_targetColumns));
    formatter->setVariable("rows", std::to_string(m_targetRows));
    formatter->setVariable("copies", "n/a");
    formatter->setVariable("layout", translation::get("Booklet"));
}

bool GeneratorSaddleStitch::supportsRotate90() const
{
    return false;
}

void GeneratorSaddleStitch::afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const
{
    prepare(-1);
    const double width = gpp.pageSize.width;
    const double height = gpp.pageSize.height;
    const RectTemplate<double>& copy = gpp.gridRect;

    // Column gaps alternate: a fold inside each spread, a cut between spreads.
    const auto forEachColumnGap = [&](auto&& record) {
        // Steps over page width and gap in turn from the left edge, so the gaps may differ in
        // width. Four columns have gaps 0, 1 and 2: folds at 0 and 2, a cut at 1.
        double x = copy.x0;
        for (std::int32_t j = 0; j + 1 < m_targetColumns; ++j) {
            const double left = x + width;
            const double right = left + gpp.gapsH.GetGap(static_cast<std::size_t>(j));
            record(j, left, right);
            x = right;
        }
    };

    forEachColumnGap([&](std::int32_t j, double left, double right) {
        if (j % 2 == 1)
            sheet.gaps.push_back({{left, copy.y0, right, copy.y1}, true, eGapType::Crop});
    });

    // Rows are placed from the top edge down, with y growing upwards, and each cut strip spans the
    // whole grid width.
    double y = copy.y1;
    for (std::int32_t row = 0; row + 1 < m_targetRows; ++row) {
        const double top = y - height;
        const double bottom = top - gpp.gapsV.GetGap(static_cast<std::size_t>(row));
        sheet.gaps.push_back({{copy.x0, bottom, copy.x1, top}, false, eGapType::Crop});
        y = bottom;
    }

    double rowTop = copy.y1;
    // Folds are recorded row by row at page height, so they stop at the horizontal cuts between
    // the rows.
    for (std::int32_t row = 0; row < m_targetRows; ++row) {
        forEachColumnGap([&](std::int32_t j, double left, double right) {
            if (j % 2 == 0)
                sheet.gaps.push_back({{left, rowTop - height, right, rowTop}, true, eGapType::Fold});
        });
        rowTop -= height + gpp.gapsV.GetGap(static_cast<std::size_t>(row));
    }
}

void GeneratorSaddleStitch::afterProcessingSheet(Sheet& sheet, const sImpositionStatus&,
                                                 const SheetImpositionParameters&) const
{
    prepare(-1);
    std::string info = translation::get("{cols}x{rows} spreads grid");
    // Two page columns make one spread, so a grid of 4 x 2 pages is reported as 2 x 2 spreads.
    translation::fmt(info, "{cols}", m_targetColumns / 2);
    translation::fmt(info, "{rows}", m_targetRows);
    sheet.infos.push_back(std::move(info));
}

} // namespace pdf::imposition::booklet
