/*
 * Puts Menu objects on a menu bar it is handed and refreshes them by walking the bar's actions, so
 * it keeps no list of its own.
 */
#include "toolbox/qt/ui/MenuManager.h"

#include "toolbox/qt/ui/Menu.h"

#include <QAction>
#include <QMenuBar>

namespace toolbox::qt::ui {

MenuManager::MenuManager(QMenuBar* menuBar, QObject* parent)
    : QObject(parent)
    , m_menuBar(menuBar)
{
}

bool MenuManager::enabled() const
{
    return m_menuBar->isEnabled();
}

void MenuManager::setEnabled(bool enabled)
{
    m_menuBar->setEnabled(enabled);
}

Menu* MenuManager::addMenu(const QString& title)
{
    auto* menu = new Menu(m_menuBar);
    menu->setTitle(title);
    m_menuBar->addMenu(menu);
    return menu;
}

void MenuManager::updateMenu()
{
    for (QAction* item : m_menuBar->actions()) {
        // An action without a menu, or with a plain QMenu, fails the cast and is passed over.
        if (auto* menu = qobject_cast<Menu*>(item->menu()))
            menu->updateMenu(true);
    }
}

} // namespace toolbox::qt::ui
