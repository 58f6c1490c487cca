/*
 * Turns rules text into the cells of two sheet sides and the cells back into text. The constructor
 * loads the text and then connects the sides; from then on a gesture or a switch of bothSides
 * leads to refresh(). That resets unassigned cells, rebuilds the text, fills the cells after it
 * with the repeated pattern and updates the palette. Continued cells stay unassigned, so their
 * pages do not feed back into the text that commit() emits.
 */
#include "UserInterface/ShuffleEditor/ShuffleEditorPresenter.h"

#include "PDF/Imposition/ShuffleList.h"

#include <algorithm>
#include <cstdint>

namespace {

using Cell = ShuffleEditorLeftModel::Cell;

pdf::imposition::ShuffleList parsed(int groupSize, const QString& rules)
{
    return pdf::imposition::ShuffleList(static_cast<std::uint64_t>(groupSize), rules.toStdString());
}

// The entries of the side up to its last assigned cell: unassigned cells
// before it read "X", cells after it give nothing.
QStringList sideRules(const std::vector<Cell>& cells)
{
    // The reverse search finds the last assigned cell, and base() points just past it; with none
    // assigned it equals begin() and the list stays empty. Cells 3 flipped, unassigned, 2,
    // unassigned give "3* X 2".
    const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const Cell& cell) { return cell.assigned; });
    QStringList entries;
    for (auto cell = cells.begin(); cell != last.base(); ++cell) {
        if (cell->assigned && cell->page != 0)
            entries << QString::number(cell->page) + (cell->flipped ? "*" : "");
        else
            entries << "X";
    }
    return entries;
}

} // namespace

// Members are initialised in the order of their declaration: columns, rows and group size must
// precede the sides, which are built from them. Negative values become 0.
ShuffleEditorPresenter::ShuffleEditorPresenter(int columns, int rows, int groupSize, const QString& rules,
                                               int pageCount)
    : m_pageCount(pageCount)
    , m_groupSize(std::max(groupSize, 0))
    , m_columns(std::max(columns, 0))
    , m_rows(std::max(rows, 0))
    , m_front(cellsPerSide(), m_groupSize, this)
    , m_back(cellsPerSide(), m_groupSize, this)
    , m_palette(m_groupSize, this)
{
    load(rules);
    connect(&m_front, &ShuffleEditorLeftModel::changed, this, &ShuffleEditorPresenter::refresh);
    connect(&m_back, &ShuffleEditorLeftModel::changed, this, &ShuffleEditorPresenter::refresh);
    connect(this, &ShuffleEditorPresenter::bothSidesChanged, this, &ShuffleEditorPresenter::refresh);
    refresh();
}

void ShuffleEditorPresenter::setBothSides(bool bothSides)
{
    if (m_bothSides == bothSides)
        return;
    m_bothSides = bothSides;
    emit bothSidesChanged();
}

QString ShuffleEditorPresenter::rules() const
{
    return rulesList().join(' ');
}

void ShuffleEditorPresenter::commit()
{
    emit rulesChanged(rules());
}

void ShuffleEditorPresenter::load(const QString& rules)
{
    const pdf::imposition::ShuffleList list = parsed(m_groupSize, rules);
    const auto cells = static_cast<std::size_t>(cellsPerSide());
    // The second side is used when the list is longer than one side: with 4 cells per side, 5
    // entries switch it on, and of 10 entries 8 are kept.
    m_bothSides = cells < list.GetPagesCount();
    // What two sides cannot hold is dropped.
    const int entries = static_cast<int>(std::min(list.GetPagesCount(), 2 * cells));
    for (int i = 0; i < entries; ++i) {
        const pdf::imposition::ShuffleList::Page& entry = list.GetPage(static_cast<std::size_t>(i));
        // An entry without a page still counts as assigned, so its place in the text is kept as
        // "X".
        setCell(i, Cell{entry.page > 0 ? static_cast<int>(entry.page) : 0, true, entry.rotate180});
    }
}

QStringList ShuffleEditorPresenter::rulesList() const
{
    QStringList entries = sideRules(m_front.cells());
    if (!m_bothSides)
        return entries;
    const QStringList back = sideRules(m_back.cells());
    if (back.isEmpty())
        return entries;
    // The front is filled up so that back entries start at the right cell: with 4 cells per side,
    // front "1 2" and back "3" give "1 2 X X 3".
    while (entries.size() < cellsPerSide())
        entries << "X";
    return entries + back;
}

void ShuffleEditorPresenter::refresh()
{
    std::vector<bool> used(static_cast<std::size_t>(m_groupSize), false);
    for (ShuffleEditorLeftModel* side : {&m_front, &m_back}) {
        const bool counts = side == &m_front || m_bothSides;
        for (int i = 0; i < side->rowCount(); ++i) {
            const Cell& cell = side->cells()[static_cast<std::size_t>(i)];
            if (!cell.assigned)
                side->setCell(i, Cell{});
            else if (counts && cell.page > 0)
                used[static_cast<std::size_t>(cell.page - 1)] = true;
        }
    }
    const QStringList entries = rulesList();
    if (!entries.isEmpty())
        showContinuation(entries.size());
    // The cells were written without signals, so the views learn of them here. This does not emit
    // changed, or refresh() would call itself.
    m_front.announceAllRows();
    m_back.announceAllRows();
    m_palette.setUsed(std::move(used));
}

// Cells `from` on (front, then back) show what the pattern puts there for the
// following groups.
void ShuffleEditorPresenter::showContinuation(int from)
{
    const pdf::imposition::ShuffleList pattern = parsed(m_groupSize, rules());
    const auto entries = static_cast<std::int64_t>(pattern.GetPagesCount());
    // A pattern of nothing but rejected entries repeats nothing.
    if (entries == 0)
        return;
    for (int i = from; i < 2 * cellsPerSide(); ++i) {
        const pdf::imposition::ShuffleList::Page& entry = pattern.GetPage(static_cast<std::size_t>(i % entries));
        Cell cell{0, false, entry.rotate180};
        if (entry.page > 0) {
            // Each whole repeat before this cell shifts the page by one group. With group size 4
            // and pattern "4 1", cell 5, counted from 0, gives 5 / 2 * 4 + 1 = 9, shown as empty
            // if the document has 8 pages.
            const std::int64_t page = i / entries * m_groupSize + entry.page;
            cell.page = page > m_pageCount ? 0 : static_cast<int>(page);
        }
        setCell(i, cell);
    }
}

void ShuffleEditorPresenter::setCell(int index, const Cell& cell)
{
    if (index < cellsPerSide())
        m_front.setCell(index, cell);
    else
        m_back.setCell(index - cellsPerSide(), cell);
}
