#pragma once

#include <QObject>

// Which tab of the right pane is shown (`app.toolbar`): 0 input, 1 layout,
// 2 sheet, 3 marks.
class ToolbarPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)

public:
    explicit ToolbarPresenter(QObject* parent = nullptr);

    int currentTab() const { return m_currentTab; }
    // Kept within 0 to 3; announced only when it changes.
    void setCurrentTab(int tab);

signals:
    void currentTabChanged();

private:
    int m_currentTab = 1;
};
