/*
 * Walks a path of titles through a window's menu bar and triggers the action at its end. Each step
 * checks the item before going deeper, and the first problem ends the walk with its text, so no
 * action is triggered unless the whole path holds.
 */
#include "application/TestServer/MenuPath.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

namespace spix {

namespace {

QMenuBar* menuBarOf(const QString& windowName)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    // The first widget of that name decides, and only a menu bar that is its direct child counts.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == windowName)
            return widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

QAction* findByTitle(const QList<QAction*>& items, const QString& title)
{
    for (QAction* item : items) {
        // "&File" is found as "File".
        if (!item->isSeparator() && QString(item->text()).remove(QLatin1Char('&')) == title)
            return item;
    }
    return nullptr;
}

} // namespace

QString chooseMenuItem(const QString& path)
{
    const QStringList names = path.split(QLatin1Char('/'));
    // A window, a menu and an item are the least a path can name.
    if (names.size() < 3 || names.contains(QString()))
        return QStringLiteral("malformed menu path '%1'").arg(path);
    QMenuBar* bar = menuBarOf(names.first());
    if (!bar)
        return QStringLiteral("no window named '%1' with a menu bar").arg(names.first());
    if (!bar->isEnabled())
        return QStringLiteral("the menu bar of '%1' is disabled").arg(names.first());
    QList<QAction*> items = bar->actions();
    for (int i = 1; i < names.size(); ++i) {
        const QString within = names.mid(0, i).join(QLatin1Char('/'));
        QAction* item = findByTitle(items, names[i]);
        if (!item)
            return QStringLiteral("no menu item '%1' in '%2'").arg(names[i], within);
        if (!item->isEnabled())
            return QStringLiteral("menu item '%1' in '%2' is disabled").arg(names[i], within);
        const bool last = i == names.size() - 1;
        // The last name must have no menu and the others must have one, so both mismatches meet
        // here: a last item with a menu "opens a menu", an earlier one without "opens no menu".
        if (last != !item->menu())
            return QStringLiteral("menu item '%1' in '%2' %3")
                .arg(names[i], within, last ? QStringLiteral("opens a menu") : QStringLiteral("opens no menu"));
        if (last) {
            item->trigger();
            break;
        }
        // The actions are read after the signal, since its handlers may add or enable items.
        emit item->menu()->aboutToShow();
        items = item->menu()->actions();
    }
    return {};
}

} // namespace spix
