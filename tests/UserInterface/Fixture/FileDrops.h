#pragma once

#include <QPoint>
#include <QStringList>

class QMimeData;

namespace interface_test {

// Drags the files over the main window and drops them at the point (window
// coordinates; the middle of the QML view when null), as the window system
// delivers a drag from a file manager: enter, move, drop, to the widget under
// the point that takes drops. True when the drop was accepted; a drag that is
// refused on entering is left without a drop.
bool dropFiles(const QStringList& paths, QPoint at = {});
// The same with any data, such as a drag between the program's own views
// where the platform cannot run one.
bool dropData(const QMimeData& data, QPoint at = {});

} // namespace interface_test
