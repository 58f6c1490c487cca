#pragma once

#include <QStringList>

namespace interface_test {

// The scripted dialogs, message boxes, alerts, popup menus and reveals since
// the last DialogScript::clear, oldest first, one line each:
// "<kind>: <title> | <text> | <details>", then " @ <path>" when there is a
// path, " [<name> *.<extension>; ...]" for file filters and " {<entry>; ...}"
// for popup menu entries. Answers are queued with DialogScript::push.
QStringList askedDialogs();

// Until at least that many were asked and answered: a view's message box is
// asked once the handler that shows it has returned. False when they were not.
bool waitForAskedDialogs(int count);

} // namespace interface_test
