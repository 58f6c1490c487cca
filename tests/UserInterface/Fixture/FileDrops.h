#pragma once

#include <QPoint>
#include <QStringList>

namespace interface_test {

// Drags the files over the main window and drops them at the point (window
// coordinates; the middle of the QML view when null), as the window system
// delivers a drag from a file manager: enter, move, drop, to the widget under
// the point that takes drops. True when the drop was accepted; a drag that is
// refused on entering is left without a drop.
bool dropFiles(const QStringList& paths, QPoint at = {});

} // namespace interface_test
