/*
 * Works out which page goes where on a signature by folding its sheets in memory and numbering the
 * resulting stack from top to bottom. count derives the grid from the number of folds, and process
 * then runs fold, numberPages and applyFoldLines in that order. The result stays in m_sheets until
 * dropFolding releases it, and sheets folds again on the next request. dropCounts goes further and
 * also has the grid derived anew. Setters such as setPaperUnits compare first, so repeating a
 * value costs no new folding.
 */
#include "PDF/Imposition/Booklet/SignatureBender.h"

#include <algorithm>

namespace pdf::imposition::booklet {

using book::sCell;
using book::sFoldAxis;
using book::sPlate;
using book::sSheet;
using book::WorkingPlate;

SignatureBender::SignatureBender(int totalPageCount)
    : m_totalPageCount(totalPageCount)
{
}

void SignatureBender::setBendCount(int folds)
{
    if (folds != m_bendCount) {
        m_bendCount = folds;
        dropCounts();
    }
}

void SignatureBender::setPaperUnits(int sheets)
{
    // An empty booklet can ask for 0 sheets; one is kept so that the stack in numberPages has a
    // first and a last cell.
    sheets = std::max(sheets, 1);
    if (sheets != m_paperUnits) {
        m_paperUnits = sheets;
        dropCounts();
    }
}

void SignatureBender::setManualFolding(bool manual)
{
    if (manual != m_manualFolding) {
        m_manualFolding = manual;
        dropCounts();
    }
}

void SignatureBender::setSheetsPerFold(int sheets)
{
    if (sheets != m_sheetsPerFold) {
        m_sheetsPerFold = sheets;
        dropCounts();
    }
}

void SignatureBender::setFoldOffset(double offset)
{
    if (offset != m_foldOffset) {
        m_foldOffset = offset;
        dropCounts();
    }
}

// The reading direction does not affect the grid, so only the folding is dropped; numberPages
// applies the new direction.
void SignatureBender::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft != m_rightToLeft) {
        m_rightToLeft = rightToLeft;
        dropFolding();
    }
}

// applySpine writes the edge displacements into the cells, so a new mode needs freshly folded
// sheets.
void SignatureBender::setCreepMode(eCreepMode mode)
{
    if (mode != m_creepMode) {
        m_creepMode = mode;
        dropFolding();
    }
}

void SignatureBender::setFillersGrouping(eFillersGrouping grouping)
{
    m_fillersGrouping = grouping;
}

void SignatureBender::setGeneralJobInfo(const sJobInfo& info)
{
    // The side being laid out and the creep shifts alone leave the folding as it is.
    if (info.sheetCount != m_jobInfo.sheetCount || info.pageOffset != m_jobInfo.pageOffset ||
        info.sidesPerSignature != m_jobInfo.sidesPerSignature || info.perfectBinding != m_jobInfo.perfectBinding ||
        info.totalPageCount != m_jobInfo.totalPageCount)
        dropFolding();
    m_jobInfo = info;
}

int SignatureBender::rowCount()
{
    count();
    return m_rows;
}

int SignatureBender::columnCount()
{
    count();
    return m_columns;
}

int SignatureBender::sheetCount()
{
    count();
    return m_paperUnits;
}

void SignatureBender::count()
{
    if (m_countsValid)
        return;
    // Each fold halves the sheet, alternating across its width and its height;
    // the last fold always halves the width.
    int rows = 1;
    int columns = 1;
    // Runs from the first fold to the last, with k = 0 as the last one. Three folds double the
    // columns, the rows and the columns again, which gives 2 rows of 4 columns.
    for (int k = m_bendCount - 1; k >= 0; --k) {
        if (k % 2 == 0)
            columns *= 2;
        else
            rows *= 2;
    }
    if (rows != m_rows || columns != m_columns)
        dropFolding();
    m_rows = rows;
    m_columns = columns;
    m_countsValid = true;
}

// Forces a new folding on the next request while the row and column counts stay valid.
void SignatureBender::markForProcess()
{
    dropFolding();
}

void SignatureBender::dropCounts()
{
    m_countsValid = false;
    dropFolding();
}

void SignatureBender::dropFolding()
{
    m_folded = false;
    m_sheets.reset();
}

// The reference points into m_sheets, so it should not be kept across a call that drops the
// folding.
const std::vector<sSheet>& SignatureBender::sheets()
{
    process();
    return *m_sheets;
}

void SignatureBender::process()
{
    if (m_folded)
        return;
    count();
    auto sheets = std::make_shared<std::vector<sSheet>>();
    sheets->reserve(static_cast<std::size_t>(m_paperUnits)); // cells are referenced from now on: no reallocation
    for (int unit = 0; unit < m_paperUnits; ++unit)
        sheets->emplace_back(m_rows, m_columns);

    std::vector<sCell*> stack;
    std::set<sFoldAxis> axes;
    fold(*sheets, stack, axes);
    // Pages are numbered before the fold lines are applied, because applySpine needs the creep
    // factor that numberPages sets.
    numberPages(stack);
    applyFoldLines(*sheets, axes);

    // Moving the shared pointer leaves the cells where they are, so the partner pointers between
    // them stay valid.
    m_sheets = std::move(sheets);
    m_folded = true;
}

int SignatureBender::partSize() const
{
    // A part size below 1 cannot split the signature; fold sheet by sheet then.
    return m_manualFolding ? std::min(m_paperUnits, std::max(m_sheetsPerFold, 1)) : m_paperUnits;
}

int SignatureBender::stitchFillerCount() const
{
    if (m_fillersGrouping != eFillersGrouping::OnTheStitch)
        return 0;
    // Blanks are the cells of this signature beyond the last page. A result of 2 is a count per
    // half: 6 blanks give 2 * (6 / 4) = 2, so 4 blanks sit at the centre and the other 2 fall at
    // the end. Signatures before the end of the job come out at 0 or below and get none.
    const int blanks = m_rows * m_columns * 2 * m_paperUnits + m_jobInfo.pageOffset - m_totalPageCount;
    // Whole leaves on each side of the centre.
    return 2 * (std::max(blanks, 0) / 4);
}

void SignatureBender::fold(std::vector<sSheet>& sheets, std::vector<sCell*>& stack, std::set<sFoldAxis>& axes)
{
    // The stack of paper faces of each part, from top to bottom.
    const int part = partSize();
    std::vector<std::vector<WorkingPlate>> groups;
    for (int first = 0; first < m_paperUnits; first += part) {
        std::vector<WorkingPlate> group;
        for (int unit = first; unit < std::min(first + part, m_paperUnits); ++unit) {
            group.push_back(WorkingPlate::front(sheets[unit].front));
            group.push_back(WorkingPlate::back(sheets[unit].back));
        }
        groups.push_back(std::move(group));
    }

    for (int bend = 0; bend < m_bendCount; ++bend) {
        for (std::size_t index = 0; index < groups.size(); ++index) {
            std::vector<WorkingPlate>& group = groups[index];
            // Repeats the fold order behind count: 2 rows of 4 columns fold vertically to 2 x 2,
            // then horizontally to 1 x 2, then vertically to a single cell.
            const bool horizontal = group.front().columns() == group.front().rows();
            std::vector<WorkingPlate> staying;
            std::vector<WorkingPlate> turnedOver;
            for (const WorkingPlate& plate : group) {
                WorkingPlate::sFold folded = horizontal ? plate.foldHorizontally() : plate.foldVertically();
                staying.push_back(std::move(folded.staying));
                turnedOver.push_back(std::move(folded.turnedOver));
                // The parts have the same grid and fold in the same way, so the axes of the first
                // one stand for all, and the set keeps equal axes once.
                if (index == 0)
                    axes.insert(folded.axis);
            }
            // The turned-over halves land below the others, in reverse order.
            staying.insert(staying.end(), std::make_move_iterator(turnedOver.rbegin()),
                           std::make_move_iterator(turnedOver.rend()));
            group = std::move(staying);
        }
    }

    // Later parts nest inside the earlier ones.
    for (const std::vector<WorkingPlate>& group : groups) {
        std::vector<sCell*> cells;
        for (const WorkingPlate& plate : group)
            cells.push_back(&plate.cell(0, 0));
        // Inserting at the middle wraps the earlier part around the later one: A1 A2 A3 A4 and B1
        // B2 become A1 A2 B1 B2 A3 A4.
        stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(stack.size() / 2), cells.begin(), cells.end());
    }
}

void SignatureBender::numberPages(const std::vector<sCell*>& stack) const
{
    const std::size_t count = stack.size();
    const std::size_t half = count / 2;
    const int stitchFillers = stitchFillerCount();
    // A short last signature of a perfect-bound job creeps proportionally less.
    double scale = 1;
    // The test for at least 2 sides keeps the divisor from being 0. With 4 sides per signature and
    // 1 sheet in the last one, the scale is 1 / 2.
    if (m_jobInfo.perfectBinding && m_jobInfo.sidesPerSignature >= 2)
        scale = static_cast<double>(m_paperUnits) / (m_jobInfo.sidesPerSignature / 2);

    std::int64_t page = m_jobInfo.pageOffset;
    for (std::size_t j = 0; j < count; ++j) {
        sCell& cell = *stack[j];
        // Distance from the centre of the stack: for 8 cells it runs 3, 2, 1, 0, 0, 1, 2, 3.
        const std::size_t fromCentre = j < half ? half - 1 - j : j - half;
        const bool stitchFiller = fromCentre < static_cast<std::size_t>(stitchFillers);
        if (stitchFiller || page >= m_totalPageCount)
            cell.page = -1;
        else
            cell.page = static_cast<std::int32_t>(page);
        // A filler at the stitch uses up no page number, so the text continues unbroken on the
        // other side of it.
        if (!stitchFiller)
            ++page;
        // A single unfolded sheet has no centre to measure from, and no fold to creep at.
        cell.creepFactor = half > 1 ? static_cast<double>(fromCentre) / static_cast<double>(half - 1) * scale : 0;
    }

    stack.front()->partner = stack.back();
    stack.back()->partner = stack.front();

    // Swapping across the centre reverses the page order of the whole stack. The creep factors can
    // stay, as they are the same on both sides of the centre.
    if (m_rightToLeft)
        for (std::size_t j = 0; j < half; ++j)
            std::swap(stack[j]->page, stack[count - 1 - j]->page);
}

// Each axis acts on both sides of every sheet. Shifts are added up over the axes, which works
// because process starts from new cells with zero shifts.
void SignatureBender::applyFoldLines(std::vector<sSheet>& sheets, const std::set<sFoldAxis>& axes) const
{
    for (const sFoldAxis& axis : axes)
        for (sSheet& sheet : sheets)
            for (sPlate* plate : {&sheet.front, &sheet.back}) {
                if (axis.final)
                    applySpine(*plate, axis.position);
                else
                    applyFoldOffset(*plate, axis);
            }
}

void SignatureBender::applyFoldOffset(sPlate& plate, const sFoldAxis& axis) const
{
    // Each side of the fold takes half: an offset of 6 moves the columns before a vertical fold by
    // -3 and those after it by 3.
    const double half = m_foldOffset / 2;
    for (int row = 0; row < plate.rows(); ++row)
        for (int column = 0; column < plate.columns(); ++column) {
            sCell& cell = plate.cell(row, column);
            if (axis.horizontal)
                cell.yShift += row < axis.position ? half : -half;
            else
                cell.xShift += column < axis.position ? -half : half;
        }
}

double SignatureBender::creepShift(const sCell& cell) const
{
    const double outside = m_jobInfo.outsideCreepShift;
    const double inside = m_jobInfo.insideCreepShift;
    // Runs linearly from half the inside shift at factor 0 to half the outside shift at factor 1.
    // With outside 4, inside 1 and factor 0.5 it gives (1.5 + 1) / 2 = 1.25.
    return (cell.creepFactor * (outside - inside) + inside) / 2;
}

void SignatureBender::applySpine(sPlate& plate, int column) const
{
    // Inner moves just the edge at the spine and Outer just the opposite edge; otherwise both move
    // by the same amount, which shifts the page without changing its width.
    const bool inner = m_creepMode != eCreepMode::Outer;
    const bool outer = m_creepMode != eCreepMode::Inner;
    for (int row = 0; row < plate.rows(); ++row) {
        // The axis position is the column right of the spine, so it must be at least 1. A positive
        // shift moves the left page further left and the right page further right.
        sCell& left = plate.cell(row, column - 1);
        const double leftShift = creepShift(left);
        if (inner)
            left.edgeDisplacement[book::Right] -= leftShift;
        if (outer)
            left.edgeDisplacement[book::Left] -= leftShift;
        left.spineEdge = book::Right;

        sCell& right = plate.cell(row, column);
        const double rightShift = creepShift(right);
        if (inner)
            right.edgeDisplacement[book::Left] += rightShift;
        if (outer)
            right.edgeDisplacement[book::Right] += rightShift;
        right.spineEdge = book::Left;
    }
}

} // namespace pdf::imposition::booklet
