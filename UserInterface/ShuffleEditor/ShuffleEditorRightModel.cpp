/*
 * Serves one row per page with its used mark, then a last row for the empty entry. The flag vector
 * fixes the row count at construction.
 */
#include "UserInterface/ShuffleEditor/ShuffleEditorRightModel.h"

ShuffleEditorRightModel::ShuffleEditorRightModel(int groupSize, QObject* parent)
    : QAbstractListModel(parent)
    , m_used(static_cast<std::size_t>(std::max(groupSize, 0)), false)
{
}

int ShuffleEditorRightModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_used.size()) + 1;
}

QVariant ShuffleEditorRightModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // With a group size of 4, rows 0 to 3 give pages 1 to 4, and row 4 gives page 0, unused.
    const bool isPage = row < m_used.size();
    switch (role) {
    case PageRole:
        return isPage ? index.row() + 1 : 0;
    case UsedRole:
        return isPage && m_used[row];
    default:
        return {};
    }
}

QHash<int, QByteArray> ShuffleEditorRightModel::roleNames() const
{
    return {{PageRole, "page"}, {UsedRole, "used"}};
}

void ShuffleEditorRightModel::setUsed(std::vector<bool> used)
{
    // Fitted to the group size, missing flags counting as unused, so the row count holds without a
    // model reset.
    used.resize(m_used.size(), false);
    m_used = std::move(used);
    if (!m_used.empty())
        emit dataChanged(index(0), index(static_cast<int>(m_used.size()) - 1));
}
