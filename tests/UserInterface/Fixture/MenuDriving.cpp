/*
 * Drives the main window's menus with real clicks and renders them as text. Items are looked up by
 * title from the menu bar down, either passively (menuItem, menuText, menuBarText) or by opening
 * each menu on the way (openMenu, chooseMenuItem). Once a menu may be open, a failure closes the
 * menus again, and closing them also gives the main window its activation back.
 */
#include "tests/UserInterface/Fixture/MenuDriving.h"

#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"
#include "basics/OpenMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace interface_test {

namespace {

QMenuBar* mainMenuBar()
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    return window ? window->menuBar() : nullptr;
}

// Compares the whole text of the action, so a mnemonic's ampersand or a trailing ellipsis has to
// be in the title too. The first match wins.
QAction* findByTitle(const QList<QAction*>& items, const QString& title)
{
    for (QAction* item : items) {
        if (!item->isSeparator() && item->text() == title)
            return item;
    }
    return nullptr;
}

// The menu of a usable item of the bar or of a menu.
QMenu* usableMenu(QAction* item)
{
    return item && item->isEnabled() ? item->menu() : nullptr;
}

bool waitUntilShown(QMenu* menu)
{
    return QTest::qWaitFor([menu] { return menu->isVisible(); });
}

// Returns null so that openMenu can clean up and fail in one statement.
QMenu* giveUp()
{
    closeMenus();
    return nullptr;
}

// Recurses into submenus without showing them, so about-to-show does not run and a list rebuilt
// there appears as it was last left. Each level indents by two spaces: an item at depth 2 starts
// after four.
void appendMenu(QStringList& lines, const QMenu& menu, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            lines.append(indent + QLatin1Char('-'));
            continue;
        }
        QString line = indent + item->text();
        if (!item->shortcuts().isEmpty())
            line += QStringLiteral(" [%1]").arg(QKeySequence::listToString(item->shortcuts()));
        if (!item->isEnabled())
            line += QStringLiteral(" (disabled)");
        if (item->isCheckable())
            line += item->isChecked() ? QStringLiteral(" (checked)") : QStringLiteral(" (unchecked)");
        lines.append(line);
        if (item->menu())
            appendMenu(lines, *item->menu(), depth + 1);
    }
}

} // namespace

QAction* menuItem(const MenuPath& path)
{
    QMenuBar* bar = mainMenuBar();
    QAction* item = bar && !path.isEmpty() ? findByTitle(bar->actions(), path.first()) : nullptr;
    // A missing title, or an item without a menu while titles remain, makes the item null and ends
    // the loop.
    for (int i = 1; item && i < path.size(); ++i)
        item = item->menu() ? findByTitle(item->menu()->actions(), path[i]) : nullptr;
    return item;
}

QMenu* openMenu(const MenuPath& path)
{
    QMenuBar* bar = mainMenuBar();
    if (!bar || !bar->isEnabled() || path.isEmpty())
        return nullptr;
    QAction* top = findByTitle(bar->actions(), path.first());
    QMenu* menu = usableMenu(top);
    if (!menu)
        return nullptr;
    // From here on a menu may be open, so the failures below leave through giveUp; those above had
    // nothing to close.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    if (!waitUntilShown(menu))
        return giveUp();
    for (int i = 1; i < path.size(); ++i) {
        QAction* item = findByTitle(menu->actions(), path[i]);
        QMenu* submenu = usableMenu(item);
        if (!submenu)
            return giveUp();
        // Making the item active pops up its submenu, as hovering over it does.
        menu->setActiveAction(item);
        if (!waitUntilShown(submenu))
            return giveUp();
        menu = submenu;
    }
    return menu;
}

void reactivateMainWindow()
{
    QWidget* window = AppController::mainWindow();
    if (!window || !window->isVisible())
        return;
    QApplication::setActiveWindow(window);
    // The offscreen platform leaves the focus with the closed menu's window,
    // so the view would take no keys until the window is activated again.
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window));
}

bool chooseMenuItem(const MenuPath& path)
{
    // All titles but the last name the menus to open: {"File", "Presets"} opens File and looks for
    // Presets in it. A path of one title leaves nothing to open, so the choice fails.
    QMenu* menu = openMenu(path.mid(0, path.size() - 1));
    QAction* item = menu ? findByTitle(menu->actions(), path.last()) : nullptr;
    // An item that has a submenu is refused as well, since clicking it would only open that
    // submenu.
    if (!item || !item->isEnabled() || item->menu()) {
        giveUp();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    reactivateMainWindow();
    return true;
}

void closeMenus()
{
    aux::closeOpenMenus();
    reactivateMainWindow();
}

QString menuText(const QMenu& menu)
{
    QStringList lines;
    appendMenu(lines, menu, 0);
    return lines.join(QLatin1Char('\n'));
}

QString menuBarText()
{
    QStringList lines;
    if (QMenuBar* bar = mainMenuBar()) {
        for (const QAction* top : bar->actions()) {
            // Only the bare title is written for an entry of the bar, so a disabled one is not
            // marked here.
            lines.append(top->text());
            if (top->menu())
                appendMenu(lines, *top->menu(), 1);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace interface_test
