#pragma once

#include <QString>
#include <Qt>

class QQuickItem;

namespace interface_test {

// Items of the main window's QML scene, popups included, searched depth
// first from the scene's top; null when there is none. Input for them:
// spix::clickItem, spix::typeText and spix::pressKey (application/TestServer/ItemInput.h),
// and the clicks below.

// The first item with the object name.
QQuickItem* findItem(const QString& objectName);
// The first visible item whose "text" property is the text.
QQuickItem* findItemShowing(const QString& text);
// The first item below the given one with the object name.
QQuickItem* findItemBelow(QQuickItem* top, const QString& objectName);

// A right-button press and release at the item's centre.
void rightClickItem(QQuickItem* item);
// A left-button double click at the item's centre, as the window system
// delivers it to the view: press, release, double click, release.
void doubleClickItem(QQuickItem* item);
// The pointer moved onto the item's centre, no button held.
void hoverItem(QQuickItem* item);
// The key pressed and released, with the text it types, for the item that has
// the focus now (spix::pressKey first gives its item the focus).
void pressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

} // namespace interface_test
