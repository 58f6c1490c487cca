#pragma once

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

// The cells of one sheet side in reading order, as the shuffle editor shows
// them: set by the rules or the user (assigned), or showing what repeating the
// pattern puts there.
class ShuffleEditorLeftModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { PageRole = Qt::UserRole + 1, AssignedRole, FlippedRole };

    struct Cell
    {
        int page = 0; // within the group; 0 for an empty cell
        bool assigned = false;
        bool flipped = false;
    };

    ShuffleEditorLeftModel(int cellCount, int groupSize, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The gestures; a row outside the model is ignored.
    Q_INVOKABLE void clear(int idx);
    Q_INVOKABLE void flip(int idx);
    // A drop hands its page over as text, and another program's drag may
    // carry anything: only a palette page, 0 to the group size, is taken.
    Q_INVOKABLE void drop(int idx, const QVariant& page);

    const std::vector<Cell>& cells() const { return m_cells; }
    // Without `changed`: for the presenter's load and refresh.
    void setCell(int idx, const Cell& cell) { m_cells.at(idx) = cell; }
    void announceAllRows();

signals:
    // After each gesture.
    void changed();

private:
    void setByGesture(int idx, const Cell& cell);

    std::vector<Cell> m_cells;
    int m_groupSize;
};
