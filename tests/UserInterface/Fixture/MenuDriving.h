#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace interface_test {

// An item of the main window's menu bar by its titles from the bar down, as
// shown (translated): {"File", "Useful Folders", "Presets"}.
using MenuPath = QStringList;

// The item, as it stands now; null when there is none.
QAction* menuItem(const MenuPath& path);

// Opens the menus along the path as a user does, each running its
// about-to-show (enabled rules, rebuilt lists), and returns the last one; null
// when one cannot be opened (the bar or an item disabled, a title missing).
QMenu* openMenu(const MenuPath& path);
// Closes the open menus; the main window is the active window again.
void closeMenus();

// A desktop keeps the main window active while its menus are open and after
// a QML popup went; the offscreen platform activates each menu, and the QML
// view's own hidden window when a popup gives its focus back, and gives
// nothing back. This makes the main window the active window again.
void reactivateMainWindow();

// Chooses the item as a user does: opens its menus and clicks it; the main
// window is the active window again afterwards. False, with the menus closed,
// when the item is missing or disabled.
bool chooseMenuItem(const MenuPath& path);

// The menu as text, one line per item, submenus indented below their title:
// "-" for a separator, else the title, then " [shortcuts]" (portable text,
// "; " between several), " (disabled)", " (checked)" or " (unchecked)" for a
// checkable item.
QString menuText(const QMenu& menu);
// Every menu of the bar, the same way, titles at the left edge.
QString menuBarText();

} // namespace interface_test
