#pragma once

#include <QString>
#include <Qt>

class QQuickItem;

namespace spix {

// Input sent as the window system would send it, to the item's own window,
// so the scene's event delivery, handlers and focus rules all take part.

// A left-button press and release at the item's centre.
void clickItem(QQuickItem* item);

// Gives the item active focus, then types the text character by character.
void typeText(QQuickItem* item, const QString& text);

// Gives the item active focus, then presses and releases the key (a Qt::Key
// code) with the modifiers held.
void pressKey(QQuickItem* item, int key, Qt::KeyboardModifiers modifiers);

} // namespace spix
