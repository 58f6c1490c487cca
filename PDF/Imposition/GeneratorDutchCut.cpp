/*
 * Lays out a main block of cells and an extra block of turned cells beside or below it. Cells are
 * numbered in one run, the main block row by row and then the extra block row by row, and page
 * assignment, trim boxes and bleed boxes all rely on that numbering. The constructor sets the
 * column and row counts and fitToSize replaces them, so a fit has to come before the sheet count,
 * the contents or the boxes are asked for. The cell's proportions choose the side of the extra
 * block, and every geometry method must make that same choice. Positions run from the top left
 * corner, with y falling from row to row.
 */
#include "PDF/Imposition/GeneratorDutchCut.h"

#include "PDF/Imposition/GridGeometry.h"
#include "PDF/Imposition/GridPages.h"
#include "PDF/Imposition/Translation.h"

#include <algorithm>

namespace pdf::imposition {

namespace {

// An index such as count - 1 is -1 for an empty block and would become a huge number as size_t; it
// is raised to 0 instead.
std::size_t at(std::int32_t index)
{
    return static_cast<std::size_t>(std::max(index, 0));
}

} // namespace

GeneratorDutchCut::GeneratorDutchCut(std::int32_t pages, std::int32_t columns, std::int32_t rows,
                                     std::int32_t extraColumns, std::int32_t extraRows, std::int32_t copies,
                                     bool duplex, eDutchCutExtraBlockAlignment alignment, bool cutStack,
                                     const std::string& flipRules, const std::string& extraFlipRules, bool rotate90)
    : m_count(pages)
    , m_rows(rows)
    , m_columns(columns)
    , m_extraRows(extraRows)
    , m_extraColumns(extraColumns)
    , m_copies(copies)
    , m_duplex(duplex)
    , m_cutStack(cutStack)
    , m_rotate90(rotate90)
    , m_alignment(alignment)
    , m_rules(flipRules)
    , m_extraRules(extraFlipRules)
{
}

SizeTemplate<double> GeneratorDutchCut::cellSize(const SizeTemplate<double>& pageSize) const
{
    // Turning can move the extra block: a 90 x 50 page has it on the right, but turned to 50 x 90
    // it has it below.
    return m_rotate90 ? pageSize.transposed() : pageSize;
}

std::int32_t GeneratorDutchCut::pagesCount() const
{
    // The extra part adds nothing when either of its counts is 0, which agrees with hasExtraBlock.
    return mainCells() + m_extraColumns * m_extraRows;
}

std::int32_t GeneratorDutchCut::page(std::int32_t k, bool) const
{
    // The builder's mirroring alone puts a back cell behind its front cell.
    return k;
}

std::uint64_t GeneratorDutchCut::GetSheetCount() const
{
    // The lower bounds keep negative counts from turning into huge unsigned ones. pageOfCell
    // applies the same minimum of one copy, so both work with the same number.
    return sidesForCopies(static_cast<std::uint64_t>(std::max(m_count, 0)),
                          static_cast<std::uint64_t>(std::max(m_copies, 1)), static_cast<std::uint64_t>(pagesCount()),
                          m_duplex);
}

std::int64_t GeneratorDutchCut::pageOfCell(std::uint64_t sheetIndex, std::int32_t local) const
{
    const auto cells = static_cast<std::uint64_t>(pagesCount());
    const auto copies = static_cast<std::uint64_t>(std::max(m_copies, 1));
    const auto cell = static_cast<std::uint64_t>(local);
    const std::uint64_t side = sheetIndex % 2;
    std::uint64_t page = 0;
    // Dividing by the copies gives neighbouring numbers the same page. One-sided with 4 sides and
    // 2 copies, cell 1 of side 2 has the number 4 * 1 + 2 = 6 and shows page 3.
    if (m_cutStack) {
        // Pages follow each other down the pile before they move to the next cell.
        page = (GetSheetCount() * cell + sheetIndex) / copies;
        // The lowest bit is replaced by the side, so fronts keep even pages and backs odd ones.
        // With 2 copies, sides 0 to 3 of cell 0 show pages 0, 1, 0, 1.
        if (m_duplex)
            page = (page & ~std::uint64_t(1)) | side;
    } else if (m_duplex) {
        // Copies repeat page pairs, not single pages. With 4 cells and 2 copies, cell 1 of the
        // second sheet has pair (1 * 4 + 1) / 2 = 2: page 4 in front and page 5 behind.
        page = 2 * (((sheetIndex / 2) * cells + cell) / copies) + side;
    } else {
        // Copies lie next to each other on the side: with 2 copies, cells 0 and 1 both show page
        // 0.
        page = (sheetIndex * cells + cell) / copies;
    }
    return existingPage(page, m_count);
}

LayoutSheetDescriptor GeneratorDutchCut::GetSheetContent(std::uint64_t sheetIndex) const
{
    const bool back = m_duplex && sheetIndex % 2 == 1;
    // Rotated pages get a further half turn on the back. It is combined with the flip rule by !=,
    // so the two cancel out when both apply.
    const bool turnedBack = m_rotate90 && back;
    LayoutSheetDescriptor cells;
    cells.reserve(static_cast<std::size_t>(pagesCount()));
    for (std::int32_t local = 0; local < mainCells(); ++local) {
        LayoutPageDescriptor cell(pageOfCell(sheetIndex, local));
        cell.rotation = m_rules.flip(at(local)) != turnedBack ? 180 : 0;
        cell.edgeFlags = grid::edgeFlags(local / m_columns, local % m_columns, m_rows, m_columns);
        cells.push_back(cell);
    }
    // The extra block has its own flip rules, indexed from 0 again, while its page lookup goes on
    // after the main cells. Appending these cells last keeps the order that computeTrimBox
    // expects.
    for (std::int32_t extra = 0; extra < m_extraColumns * m_extraRows; ++extra) {
        LayoutPageDescriptor cell(pageOfCell(sheetIndex, mainCells() + extra));
        const bool turned = m_extraRules.flip(at(extra)) != turnedBack;
        // Without a flip, an extra cell is turned by 90 in front and 270 on the back, or by 270 on
        // both sides when the pages are rotated. A flip swaps 90 and 270.
        cell.rotation = (turned != m_rotate90) == back ? 90 : 270;
        cell.edgeFlags = grid::edgeFlags(extra / m_extraColumns, extra % m_extraColumns, m_extraRows, m_extraColumns);
        cells.push_back(cell);
    }
    return cells;
}

SizeTemplate<double> GeneratorDutchCut::computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                        const GapsList& gapsV) const
{
    const SizeTemplate<double> cell = cellSize(pageSize);
    if (!hasExtraBlock())
        return grid::size(m_columns, m_rows, cell, gapsH, gapsV);
    const double w = cell.width;
    const double h = cell.height;
    // Extra cells are h wide and w high. Side by side, the widths add up and the taller block sets
    // the height: 2 x 2 cells of 90 x 50 and one extra cell, without gaps, need 2 * 90 + 50 = 230
    // by max(100, 90) = 100.
    if (extraOnTheRight(cell))
        return {m_columns * w + m_extraColumns * h + gapsH.GetTotalGap(at(m_columns + m_extraColumns - 1)),
                std::max(m_rows * h + gapsV.GetTotalGap(at(m_rows - 1)),
                         m_extraRows * w + gapsV.GetTotalGap(at(m_extraRows - 1)))};
    // One above the other, the heights add up and the wider block sets the width. The vertical
    // gaps are counted through both blocks, including the one between them.
    return {std::max(m_columns * w + gapsH.GetTotalGap(at(m_columns - 1)),
                     m_extraColumns * h + gapsH.GetTotalGap(at(m_extraColumns - 1))),
            m_rows * h + m_extraRows * w + gapsV.GetTotalGap(at(m_rows + m_extraRows - 1))};
}

void GeneratorDutchCut::fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize,
                                  const GapsList& gapsH, const GapsList& gapsV)
{
    // A page size rejected here gives a single main cell and no extra block.
    if (grid::tooSmallToFit(pageSize)) {
        m_columns = m_rows = 1;
        m_extraColumns = m_extraRows = 0;
        return;
    }
    const SizeTemplate<double> cell = cellSize(pageSize);
    const double w = cell.width;
    const double h = cell.height;
    const grid::Fit mainColumns = grid::cellsThatFit(0, 0, w, area.width, gapsH);
    const grid::Fit mainRows = grid::cellsThatFit(0, 0, h, area.height, gapsV);
    if (extraOnTheRight(cell)) {
        // The extra columns go on from the length and the gap index that the main columns used.
        // The extra rows start from zero, because both blocks begin at the top edge.
        m_extraColumns = grid::cellsThatFit(mainColumns.used, mainColumns.count, h, area.width, gapsH).count;
        m_extraRows = grid::cellsThatFit(0, 0, w, area.height, gapsV).count;
    } else {
        m_extraColumns = grid::cellsThatFit(0, 0, h, area.width, gapsH).count;
        m_extraRows = grid::cellsThatFit(mainRows.used, mainRows.count, w, area.height, gapsV).count;
    }
    // The minimum of one cell is applied after the extra block has been fitted, so the extra block
    // is measured against what really fitted. It also keeps the divisions by m_columns defined.
    m_columns = std::max(mainColumns.count, 1);
    m_rows = std::max(mainRows.count, 1);
}

double GeneratorDutchCut::evenSpacing(double mainLength, double extraCellLength, std::int32_t extraCells) const
{
    // A length of 300 with 3 extra cells of 80 leaves 60, so 30 between neighbours. Two cells have
    // one space between them, which takes the whole surplus. An extra block longer than the main
    // one gets 0.
    const double surplus = std::max(0.0, mainLength - extraCells * extraCellLength);
    return extraCells >= 3 ? surplus / (extraCells - 1) : surplus;
}

RectTemplate<double> GeneratorDutchCut::computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                                       const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                                       const GapsList& gapsV) const
{
    const SizeTemplate<double> cell = cellSize(pageSize);
    if (k < mainCells())
        return grid::cellTrimBox(k % m_columns, k / m_columns, offset, cell, gapsH, gapsV);

    const double w = cell.width;
    const double h = cell.height;
    // An index past the main cells exists only when the extra block has cells, so m_extraColumns
    // is not 0 here.
    const std::int32_t o = (k - mainCells()) / m_extraColumns; // extra row
    const std::int32_t a = (k - mainCells()) % m_extraColumns; // extra column
    const double mainHeight = m_rows * h + gapsV.GetTotalGap(at(m_rows - 1));
    const double mainWidth = m_columns * w + gapsH.GetTotalGap(at(m_columns - 1));

    if (extraOnTheRight(cell)) {
        // Ahead of extra column a lie m_columns + a gaps: those inside the main block, the one
        // between the blocks and a more.
        const double x0 = offset.x + m_columns * w + a * h + gapsH.GetTotalGap(at(m_columns + a));
        // This is the lower edge of the cell, hence o + 1 cell heights below the top.
        const double near = offset.y - (o + 1) * w - gapsV.GetTotalGap(at(o));
        double y0 = 0;
        switch (m_alignment) {
        case eDutchCutExtraBlockAlignment::Near:
            y0 = near;
            break;
        case eDutchCutExtraBlockAlignment::Far:
            // The whole block moves down until its last row ends level with the main block: with
            // lengths of 300 and 180 it moves by 120. A longer extra block stays where it is.
            y0 = near - std::max(0.0, mainHeight - (m_extraRows * w + gapsV.GetTotalGap(at(m_extraRows - 1))));
            break;
        case eDutchCutExtraBlockAlignment::AlignLast:
            // Just the last row moves to the lower edge of the main block; min keeps it from
            // moving up into the row before. A single row stays at the top.
            y0 = o == m_extraRows - 1 && m_extraRows != 1 ? std::min(near, offset.y - mainHeight) : near;
            break;
        case eDutchCutExtraBlockAlignment::Even:
            // The computed spacing replaces the gaps of the list. With at least two rows and a
            // surplus, the last row ends exactly at offset.y - mainHeight.
            y0 = offset.y - (o + 1) * w - o * evenSpacing(mainHeight, w, m_extraRows);
            break;
        }
        return {x0, y0, x0 + h, y0 + w};
    }

    const double y0 = offset.y - m_rows * h - (o + 1) * w - gapsV.GetTotalGap(at(m_rows + o));
    // Below the main block the same alignments work along x. This is a left edge, so there are a
    // cell widths before it, not a + 1, and shifts are added.
    const double near = offset.x + a * h + gapsH.GetTotalGap(at(a));
    double x0 = 0;
    switch (m_alignment) {
    case eDutchCutExtraBlockAlignment::Near:
        x0 = near;
        break;
    case eDutchCutExtraBlockAlignment::Far:
        x0 = near + std::max(0.0, mainWidth - (m_extraColumns * h + gapsH.GetTotalGap(at(m_extraColumns - 1))));
        break;
    case eDutchCutExtraBlockAlignment::AlignLast:
        // Subtracting h puts the right edge of the last cell on the right edge of the main block.
        x0 = a == m_extraColumns - 1 && m_extraColumns != 1 ? std::max(near, offset.x + mainWidth - h) : near;
        break;
    case eDutchCutExtraBlockAlignment::Even:
        x0 = offset.x + a * h + a * evenSpacing(mainWidth, h, m_extraColumns);
        break;
    }
    return {x0, y0, x0 + h, y0 + w};
}

RectTemplate<double> GeneratorDutchCut::computeBleedBox(std::int32_t k, const SizeTemplate<double>& pageSize,
                                                        const RectTemplate<double>& trim,
                                                        const RectTemplate<double>& limit, const GapsList& gapsH,
                                                        const GapsList& gapsV) const
{
    const SizeTemplate<double> cell = cellSize(pageSize);
    const double w = cell.width;
    const double h = cell.height;
    // Used for the sides of a cell that have no neighbour.
    const double far = grid::farBleed(limit);
    const bool right = extraOnTheRight(cell);
    // Two neighbours share the gap between them, so each bleeds to its middle: a gap of 6 gives 3
    // to each.
    const auto halfH = [&](std::int32_t i) { return gapsH.GetGap(at(i)) / 2; };
    const auto halfV = [&](std::int32_t i) { return gapsV.GetGap(at(i)) / 2; };
    grid::CellBleeds bleeds;

    if (k < mainCells()) {
        const std::int32_t r = k / m_columns;
        const std::int32_t c = k % m_columns;
        bleeds.left = c > 0 ? halfH(c - 1) : far;
        bleeds.top = r > 0 ? halfV(r - 1) : far;
        // The last main column has a neighbour too when the extra block stands on the right; gap c
        // is then the one between the blocks.
        bleeds.right = c < m_columns - 1 || (hasExtraBlock() && right) ? halfH(c) : far;
        bleeds.bottom = r < m_rows - 1 || (hasExtraBlock() && !right) ? halfV(r) : far;
        return grid::bleedWithin(trim, bleeds, limit);
    }

    const std::int32_t o = (k - mainCells()) / m_extraColumns;
    const std::int32_t a = (k - mainCells()) % m_extraColumns;
    // Along the main block, the extra cells bleed by the alignment's spacing: `before` and
    // `after` are the half distances to the previous and next extra cell in that direction.
    const std::int32_t index = right ? o : a;
    const std::int32_t count = right ? m_extraRows : m_extraColumns;
    const GapsList& gaps = right ? gapsV : gapsH;
    const double mainLength =
        right ? m_rows * h + gapsV.GetTotalGap(at(m_rows - 1)) : m_columns * w + gapsH.GetTotalGap(at(m_columns - 1));
    const double extraCellLength = right ? w : h;
    double before = far;
    double after = far;
    switch (m_alignment) {
    case eDutchCutExtraBlockAlignment::Near:
    case eDutchCutExtraBlockAlignment::Far:
    case eDutchCutExtraBlockAlignment::AlignLast:
        before = index > 0 ? gaps.GetGap(at(index - 1)) / 2 : far;
        after = index < count - 1 ? gaps.GetGap(at(index)) / 2 : far;
        if (m_alignment == eDutchCutExtraBlockAlignment::AlignLast && count >= 2) {
            // AlignLast leaves the surplus between the last two cells, so each of them takes half
            // on top of its half gap. With a length of 300, two cells of 90 and a gap of 10, the
            // surplus is 110 and each bleeds 5 + 55 = 60.
            const double surplus = mainLength - (count * extraCellLength + gaps.GetTotalGap(at(count - 1)));
            if (surplus > 0 && index == count - 2)
                after += surplus / 2;
            if (surplus > 0 && index == count - 1)
                before += surplus / 2;
        }
        break;
    case eDutchCutExtraBlockAlignment::Even: {
        // This has to be the spacing that computeTrimBox uses, or the bleeds of two neighbours
        // would not meet halfway.
        const double spacing = evenSpacing(mainLength, extraCellLength, count);
        before = index > 0 ? spacing / 2 : far;
        after = index < count - 1 ? spacing / 2 : far;
        break;
    }
    }

    if (right) {
        // Even the first extra column has a neighbour on its left, the main block, so this side
        // needs no case for the outer edge.
        bleeds.left = halfH(m_columns - 1 + a);
        bleeds.right = a < m_extraColumns - 1 ? halfH(m_columns + a) : far;
        bleeds.top = before;
        bleeds.bottom = after;
    } else {
        bleeds.top = halfV(m_rows - 1 + o);
        bleeds.bottom = o < m_extraRows - 1 ? halfV(m_rows + o) : far;
        bleeds.left = before;
        bleeds.right = after;
    }
    return grid::bleedWithin(trim, bleeds, limit);
}

void GeneratorDutchCut::setupCustomTextVariables(const ITextFormatterPtr& formatter) const
{
    // The counts are the current ones, so after fitToSize they describe the fitted grid.
    formatter->setVariable("columns", std::to_string(m_columns));
    formatter->setVariable("rows", std::to_string(m_rows));
    formatter->setVariable("extracolumns", std::to_string(m_extraColumns));
    formatter->setVariable("extrarows", std::to_string(m_extraRows));
    formatter->setVariable("copies", std::to_string(m_copies));
    formatter->setVariable("layout", translation::get("Dutch Cut"));
}

void GeneratorDutchCut::afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const
{
    const SizeTemplate<double> cell = cellSize(gpp.pageSize);
    const double w = cell.width;
    const double h = cell.height;
    const RectTemplate<double>& copy = gpp.gridRect;
    const bool right = extraOnTheRight(cell);
    // Across the direction in which the blocks follow each other, the strips take the full extent
    // of the copy, even where the extra block is the longer one.
    const double mainWidth = right ? m_columns * w + gpp.gapsH.GetTotalGap(at(m_columns - 1)) : copy.width();
    const double mainHeight = right ? copy.height() : m_rows * h + gpp.gapsV.GetTotalGap(at(m_rows - 1));

    // The last argument is the index of the first gap. The main block starts at 0; the extra block
    // goes on behind the gap between the blocks when its strips run in the same direction.
    grid::addColumnStrips(sheet, copy.x0, copy.y1 - mainHeight, copy.y1, w, m_columns - 1, gpp.gapsH, 0);
    grid::addRowStrips(sheet, copy.y1, copy.x0, copy.x0 + mainWidth, h, m_rows - 1, gpp.gapsV, 0);
    if (!hasExtraBlock())
        return;

    // The extra block's strips stand as for the Near alignment, whatever the alignment.
    if (right) {
        const double x0 = copy.x0 + mainWidth;
        const double x1 = x0 + gpp.gapsH.GetGap(at(m_columns - 1));
        // The strip between the blocks is added by itself, because neither block's own count of
        // strips includes it.
        sheet.gaps.push_back({{x0, copy.y0, x1, copy.y1}, true, eGapType::Crop});
        grid::addColumnStrips(sheet, x1, copy.y0, copy.y1, h, m_extraColumns - 1, gpp.gapsH, at(m_columns));
        grid::addRowStrips(sheet, copy.y1, x1, copy.x1, w, m_extraRows - 1, gpp.gapsV, 0);
    } else {
        const double y1 = copy.y1 - mainHeight;
        // The strip hangs below the main block, so its gap is subtracted, and the extra rows start
        // from its lower edge.
        const double y0 = y1 - gpp.gapsV.GetGap(at(m_rows - 1));
        sheet.gaps.push_back({{copy.x0, y0, copy.x1, y1}, false, eGapType::Crop});
        grid::addRowStrips(sheet, y0, copy.x0, copy.x1, w, m_extraRows - 1, gpp.gapsV, at(m_rows));
        grid::addColumnStrips(sheet, copy.x0, copy.y0, y0, h, m_extraColumns - 1, gpp.gapsH, 0);
    }
}

void GeneratorDutchCut::afterProcessingSheet(Sheet& sheet, const sImpositionStatus&,
                                             const SheetImpositionParameters&) const
{
    // The text is translated before the numbers are filled in, so a translation can move the
    // placeholders. Untranslated, a 3 x 2 main block with 1 x 2 extra cells reads "3x2+1x2 pages
    // grid".
    std::string info = translation::get("{cols}x{rows}+{ecols}x{erows} pages grid");
    translation::fmt(info, "{cols}", m_columns);
    translation::fmt(info, "{rows}", m_rows);
    translation::fmt(info, "{ecols}", m_extraColumns);
    translation::fmt(info, "{erows}", m_extraRows);
    sheet.infos.push_back(info);
}

} // namespace pdf::imposition
