/*
 * Closes the popup menus showing among the application's top-level widgets.
 */
#include "basics/OpenMenus.h"

#include <QApplication>
#include <QMenu>

namespace aux {

bool closeOpenMenus()
{
    bool closed = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup) {
            // Other popup windows, such as a combo box's list, stay open and do not count.
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                menu->close();
                closed = true;
            }
        }
    }
    return closed;
}

} // namespace aux
