#pragma once

#include <QObject>
#include <QString>

class QMenuBar;

namespace toolbox::qt::ui {

class Menu;

// Fills a window's menu bar with menus whose items follow enabled rules.
// The window owns the bar; the menus are the bar's children.
class MenuManager : public QObject
{
    Q_OBJECT

public:
    MenuManager(QMenuBar* menuBar, QObject* parent);

    QMenuBar* menuBar() const { return m_menuBar; }
    bool enabled() const;
    void setEnabled(bool enabled);

    Menu* addMenu(const QString& title);
    // Re-evaluates the rules of every menu on the bar, at every level.
    void updateMenu();

private:
    QMenuBar* m_menuBar;
};

} // namespace toolbox::qt::ui
