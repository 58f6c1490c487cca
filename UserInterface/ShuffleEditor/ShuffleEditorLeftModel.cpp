/*
 * Keeps the cells of one sheet side and reports changes to the view and the presenter. User
 * gestures go through setByGesture(), which also emits changed and so makes the presenter
 * recompute the unassigned cells. The presenter itself writes through setCell() without signals
 * and calls announceAllRows() when done.
 */
#include "UserInterface/ShuffleEditor/ShuffleEditorLeftModel.h"

ShuffleEditorLeftModel::ShuffleEditorLeftModel(int cellCount, int groupSize, QObject* parent)
    : QAbstractListModel(parent)
    , m_cells(static_cast<std::size_t>(std::max(cellCount, 0)))
    , m_groupSize(groupSize)
{
}

int ShuffleEditorLeftModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant ShuffleEditorLeftModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Cell& cell = m_cells[static_cast<std::size_t>(index.row())];
    switch (role) {
    case PageRole:
        return cell.page;
    case AssignedRole:
        return cell.assigned;
    case FlippedRole:
        return cell.flipped;
    default:
        return {};
    }
}

QHash<int, QByteArray> ShuffleEditorLeftModel::roleNames() const
{
    return {{PageRole, "page"}, {AssignedRole, "assigned"}, {FlippedRole, "flipped"}};
}

void ShuffleEditorLeftModel::clear(int idx)
{
    // The cell becomes unassigned, so the presenter may fill it with the continuation.
    setByGesture(idx, Cell{});
}

void ShuffleEditorLeftModel::flip(int idx)
{
    if (idx < 0 || idx >= rowCount())
        return;
    Cell cell = m_cells[static_cast<std::size_t>(idx)];
    cell.flipped = !cell.flipped;
    setByGesture(idx, cell);
}

void ShuffleEditorLeftModel::drop(int idx, const QVariant& page)
{
    bool isNumber = false;
    const int number = page.toInt(&isNumber);
    // Page 0 is accepted and makes an assigned empty cell. With group size 4, "4" is taken while
    // "5" and "abc" are ignored.
    if (!isNumber || number < 0 || number > m_groupSize)
        return;
    setByGesture(idx, Cell{number, true, false});
}

void ShuffleEditorLeftModel::announceAllRows()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void ShuffleEditorLeftModel::setByGesture(int idx, const Cell& cell)
{
    if (idx < 0 || idx >= rowCount())
        return;
    // Stored before the signals, because the presenter's refresh reads the cells while changed is
    // being emitted.
    m_cells[static_cast<std::size_t>(idx)] = cell;
    emit dataChanged(index(idx), index(idx));
    emit changed();
}
