#pragma once

class QObject;

namespace interface_test {

// The popup the root view's queue shows now; null when none.
QObject* shownPopup();

// Closes the popup shown now as its own buttons do and waits until the queue
// is idle again (the menu bar enabled) or shows the next one; the main window
// is the active window again afterwards. False when none was shown or the
// queue did not get there.
bool closeShownPopup();

} // namespace interface_test
