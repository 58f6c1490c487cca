/*
 * Lays out sheets as a regular grid of equal cells and leaves the choice of source page to the
 * derived class. GetSheetContent walks the cells of one side row by row, calls ImposePage for each
 * and then adds edge flags and half turns. The box methods turn a cell number k back into column
 * and row and hand the work to the grid helpers. All of this depends on m_columns and m_rows,
 * which fitToSize replaces, so results obtained before and after a fitToSize call do not belong
 * together.
 */
#include "PDF/Imposition/BaseRegularGridGenerator.h"

#include "PDF/Imposition/CellRotation.h"
#include "PDF/Imposition/GridGeometry.h"
#include "PDF/Imposition/Translation.h"

#include <algorithm>

namespace pdf::imposition {

BaseRegularGridGenerator::BaseRegularGridGenerator(std::int32_t pages, std::int32_t columns, std::int32_t rows,
                                                   bool duplex, const std::string& flipRules, bool rotate90)
    : m_count(pages)
    , m_columns(columns)
    , m_rows(rows)
    , m_doubleSided(duplex)
    , m_rotate90(rotate90)
    , m_rules(flipRules)
{
}

SizeTemplate<double> BaseRegularGridGenerator::cellSize(const SizeTemplate<double>& pageSize) const
{
    return m_rotate90 ? pageSize.transposed() : pageSize;
}

LayoutSheetDescriptor BaseRegularGridGenerator::GetSheetContent(std::uint64_t sheetIndex) const
{
    // On duplex jobs even indexes are fronts and odd ones backs; without duplex no side counts as
    // a back.
    const bool back = m_doubleSided && sheetIndex % 2 == 1;
    LayoutSheetDescriptor cells;
    cells.reserve(static_cast<std::size_t>(pagesCount()));
    for (std::int32_t row = 0; row < m_rows; ++row) {
        for (std::int32_t column = 0; column < m_columns; ++column) {
            LayoutPageDescriptor cell;
            // ImposePage has to run before the flip below, because the half turn is added to
            // whatever rotation it set.
            ImposePage(sheetIndex, column, row, cell);
            cell.edgeFlags = grid::edgeFlags(row, column, m_rows, m_columns);
            // Flip rules name cells by their place on the front side.
            const std::int32_t frontColumn = back ? m_columns - 1 - column : column;
            // With three columns, column 0 of the back lies behind front column 2, so both sides
            // of a cell follow the same rule.
            const bool flip = m_rules.flip(static_cast<std::size_t>(m_columns * row + frontColumn));
            // The two reasons for a half turn cancel out: a back cell with turned pages and a flip
            // rule would turn by 360 degrees, so it keeps its rotation.
            if ((m_rotate90 && back) != flip)
                cell.rotation = turnedClockwise(cell.rotation, 180);
            cells.push_back(cell);
        }
    }
    return cells;
}

SizeTemplate<double> BaseRegularGridGenerator::computeGridSize(const SizeTemplate<double>& pageSize,
                                                               const GapsList& gapsH, const GapsList& gapsV) const
{
    return grid::size(m_columns, m_rows, cellSize(pageSize), gapsH, gapsV);
}

void BaseRegularGridGenerator::fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize,
                                         const GapsList& gapsH, const GapsList& gapsV)
{
    if (grid::tooSmallToFit(pageSize)) {
        m_columns = 1;
        m_rows = 1;
        return;
    }
    const SizeTemplate<double> cell = cellSize(pageSize);
    // At least one column and one row remain even when no cell fits, so k % m_columns in the other
    // methods has no zero divisor after fitting.
    m_columns = std::max(grid::cellsThatFit(0, 0, cell.width, area.width, gapsH).count, 1);
    m_rows = std::max(grid::cellsThatFit(0, 0, cell.height, area.height, gapsV).count, 1);
}

std::int32_t BaseRegularGridGenerator::page(std::int32_t k, bool back) const
{
    // Mirrors the column and keeps the row: with four columns, k = 5 is row 1, column 1, and gives
    // 5 + 4 - 2 - 1 = 6, which is column 2 of the same row.
    return back ? k + m_columns - 2 * (k % m_columns) - 1 : k;
}

RectTemplate<double> BaseRegularGridGenerator::computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                                              const SizeTemplate<double>& pageSize,
                                                              const GapsList& gapsH, const GapsList& gapsV) const
{
    return grid::cellTrimBox(k % m_columns, k / m_columns, offset, cellSize(pageSize), gapsH, gapsV);
}

RectTemplate<double> BaseRegularGridGenerator::computeBleedBox(std::int32_t k, const SizeTemplate<double>&,
                                                               const RectTemplate<double>& trim,
                                                               const RectTemplate<double>& limit, const GapsList& gapsH,
                                                               const GapsList& gapsV) const
{
    return grid::cellBleedBox(k % m_columns, k / m_columns, m_columns, m_rows, trim, limit, gapsH, gapsV);
}

void BaseRegularGridGenerator::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    formatter->setVariable("columns", std::to_string(m_columns));
    formatter->setVariable("rows", std::to_string(m_rows));
    formatter->setVariable("copies", "n/a");
}

void BaseRegularGridGenerator::afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const
{
    const SizeTemplate<double> cell = cellSize(gpp.pageSize);
    // A run of n columns has n - 1 gaps between them, hence the reduced counts here and for the
    // rows.
    grid::addColumnStrips(sheet, gpp.gridRect.x0, gpp.gridRect.y0, gpp.gridRect.y1, cell.width, m_columns - 1,
                          gpp.gapsH, 0);
    grid::addRowStrips(sheet, gpp.gridRect.y1, gpp.gridRect.x0, gpp.gridRect.x1, cell.height, m_rows - 1, gpp.gapsV, 0);
}

void BaseRegularGridGenerator::afterProcessingSheet(Sheet& sheet, const sImpositionStatus&,
                                                    const SheetImpositionParameters&) const
{
    std::string info = translation::get("{cols}x{rows} pages grid");
    translation::fmt(info, "{cols}", m_columns);
    translation::fmt(info, "{rows}", m_rows);
    sheet.infos.push_back(info);
}

std::uint64_t BaseRegularGridGenerator::consecutivePlace(std::uint64_t sheetIndex, std::int32_t column,
                                                         std::int32_t row) const
{
    const auto columns = static_cast<std::uint64_t>(m_columns);
    const auto rows = static_cast<std::uint64_t>(m_rows);
    SheetRowCol cell{sheetIndex, static_cast<std::uint64_t>(row), static_cast<std::uint64_t>(column)};
    // Simplex cells count straight through: on a 2 x 2 grid, sheet 1, row 1, column 0 gives 4 + 2
    // = 6. Duplex cells are first moved to their alternating place.
    if (m_doubleSided)
        cell = computeDoublesidePage(cell, rows, columns);
    return cell.sheet * rows * columns + cell.row * columns + cell.col;
}

SheetRowCol BaseRegularGridGenerator::computeDoublesidePage(const SheetRowCol& cell, std::uint64_t rows,
                                                            std::uint64_t columns)
{
    const std::uint64_t cells = rows * columns;
    const bool front = cell.sheet % 2 == 0;
    // Front cells take even slots and the cells behind them the odd ones. On a 2 x 2 grid the
    // front cell at row 0, column 0 gets slot 0, and the back cell at row 0, column 1, which lies
    // behind it, gets slot 1. The column must be below the column count, or the unsigned
    // subtraction wraps round.
    const std::uint64_t slot =
        front ? 2 * (cell.row * columns + cell.col) : 2 * (cell.row * columns + (columns - 1 - cell.col)) + 1;
    const std::uint64_t frontSheet = front ? cell.sheet : cell.sheet - 1;
    // Slots run over both sides together. With four cells per side, front row 1, column 1 has slot
    // 6 and lands at row 1, column 0 of the back index.
    if (slot < cells)
        return {frontSheet, slot / columns, slot % columns};
    return {frontSheet + 1, (slot - cells) / columns, (slot - cells) % columns};
}

} // namespace pdf::imposition
