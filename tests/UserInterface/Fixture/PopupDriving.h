#pragma once

#include <QString>

class QObject;

namespace interface_test {

// The popup the root view's queue shows now; null when none.
QObject* shownPopup();

// Waits until the queue shows the popup of that object name, any when none is
// given, opened and faded in; false when it did not come.
bool waitForShownPopup(const QString& objectName = {});

// Closes the popup shown now as its own buttons do and waits until the queue
// is idle again (the menu bar enabled) or shows the next one; the main window
// is the active window again afterwards. False when none was shown or the
// queue did not get there.
bool closeShownPopup();

} // namespace interface_test
