#pragma once

#include <QImage>

class QQuickItem;

namespace screenshots {

// A click as a user makes it: the pointer moves on afterwards, so that no
// button stays lit and no tooltip comes up while a picture waits.
void click(QQuickItem* item);

// The sheets on screen drawn again at the size they are shown at, and the
// wait until they are. A picture asked for at another zoom on the way (the
// window coming to its size, two sheets a row) stays while it is large
// enough, and which zoom came first depends on timing.
void drawSheetsAfresh();

// The main window once it has stopped changing: fades, scroll bars fading out
// and layers drawn a frame after their item all end before it is taken.
QImage stillWindow();

} // namespace screenshots
