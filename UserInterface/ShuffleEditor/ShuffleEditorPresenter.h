#pragma once

#include "UserInterface/ShuffleEditor/ShuffleEditorLeftModel.h"
#include "UserInterface/ShuffleEditor/ShuffleEditorRightModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The shuffle editor behind its view: the rules text laid out on the cells of
// the front (and back) side, the page palette, and the text the cells give
// back. After every change the cells not set show, greyed, what repeating the
// pattern for the following groups puts there. Owned by the QML engine.
class ShuffleEditorPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bothSides READ bothSides WRITE setBothSides NOTIFY bothSidesChanged)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(ShuffleEditorLeftModel* frontPages READ frontPages CONSTANT)
    Q_PROPERTY(ShuffleEditorLeftModel* backPages READ backPages CONSTANT)
    Q_PROPERTY(ShuffleEditorRightModel* rightPages READ rightPages CONSTANT)

public:
    // The page count bounds the continuation: pages above it show as empty.
    ShuffleEditorPresenter(int columns, int rows, int groupSize, const QString& rules, int pageCount);

    bool bothSides() const { return m_bothSides; }
    void setBothSides(bool bothSides);
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    ShuffleEditorLeftModel* frontPages() { return &m_front; }
    ShuffleEditorLeftModel* backPages() { return &m_back; }
    ShuffleEditorRightModel* rightPages() { return &m_palette; }

    // The rules text the cells give now.
    QString rules() const;
    // Hands the rules text to whoever opened the editor.
    Q_INVOKABLE void commit();

signals:
    void bothSidesChanged();
    void rulesChanged(const QString& rules);

private:
    int cellsPerSide() const { return m_columns * m_rows; }
    void load(const QString& rules);
    QStringList rulesList() const;
    void refresh();
    void showContinuation(int from);
    // Cell `index` counted over the front cells, then the back cells.
    void setCell(int index, const ShuffleEditorLeftModel::Cell& cell);

    bool m_bothSides = false;
    const int m_pageCount;
    const int m_groupSize;
    const int m_columns;
    const int m_rows;
    ShuffleEditorLeftModel m_front;
    ShuffleEditorLeftModel m_back;
    ShuffleEditorRightModel m_palette;
};
