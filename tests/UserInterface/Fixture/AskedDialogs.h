#pragma once

#include <QStringList>

namespace interface_test {

// The scripted dialogs, message boxes, alerts, popup menus and reveals since
// the last DialogScript::clear, oldest first, one line each:
// "<kind>: <title> | <text> | <details>", then " @ <path>" when there is a
// path, " [<name> *.<extension>; ...]" for file filters and " {<entry>; ...}"
// for popup menu entries. Answers are queued with DialogScript::push.
QStringList askedDialogs();

} // namespace interface_test
