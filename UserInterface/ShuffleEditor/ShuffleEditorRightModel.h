#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

// The shuffle editor's palette: pages 1 to the group size, each marked when a
// cell uses it, then the empty entry (page 0).
class ShuffleEditorRightModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { PageRole = Qt::UserRole + 1, UsedRole };

    ShuffleEditorRightModel(int groupSize, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // used[r] is page r + 1.
    void setUsed(std::vector<bool> used);

private:
    std::vector<bool> m_used;
};
