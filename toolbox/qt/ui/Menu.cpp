/*
 * Builds nested menus whose items are enabled or disabled by stored predicates. addItem() files a
 * rule under its action and applies it at once. evaluateRules() later walks that map again, driven
 * by aboutToShow or by updateMenu(), which can descend through the submenus.
 */
#include "toolbox/qt/ui/Menu.h"

#include <QAction>

namespace toolbox::qt::ui {

Menu::Menu(QWidget* parent)
    : QMenu(parent)
{
    connect(this, &QMenu::aboutToShow, this, &Menu::onAboutToShow);
}

Menu* Menu::addMenu(const QString& title)
{
    auto* submenu = new Menu(this);
    submenu->setTitle(title);
    QMenu::addMenu(submenu);
    return submenu;
}

QAction* Menu::addItem(const QString& title, const action_t& action, const rule_t& rule)
{
    auto* item = new QAction(title, this);
    QMenu::addAction(item);
    if (action)
        connect(item, &QAction::triggered, this, action);
    if (rule) {
        m_rules.insert(item, rule);
        item->setEnabled(rule());
    }
    return item;
}

void Menu::clear()
{
    // QMenu::clear() deletes the actions this menu owns. Rules still keyed by them would leave
    // evaluateRules() following dangling pointers.
    m_rules.clear();
    QMenu::clear();
}

void Menu::updateMenu(bool recursive)
{
    evaluateRules();
    if (!recursive)
        return;
    for (QAction* item : actions()) {
        if (auto* submenu = qobject_cast<Menu*>(item->menu()))
            submenu->updateMenu(true);
    }
}

void Menu::onAboutToShow()
{
    evaluateRules();
}

void Menu::evaluateRules()
{
    for (auto it = m_rules.cbegin(); it != m_rules.cend(); ++it)
        it.key()->setEnabled(it.value()());
}

} // namespace toolbox::qt::ui
