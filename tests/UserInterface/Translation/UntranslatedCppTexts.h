#pragma once

#include <QString>
#include <QStringList>

// Finds the string literals of C++ code that reach the user without the
// translation functions: an argument of a call that shows a text or writes it
// to a job's log ("appendLog", a job's "fail", "setError", "setStatus", "setText",
// "addItem", a message box, an undo step's name, a script error …), or the
// value a function whose name ends in "Text", "Message", "Title" or "Reason"
// returns. Wrappers that only make a string of a literal (QStringLiteral,
// QLatin1String, QString) pass it on; any other call inside such a place (a
// setting key, an .arg() value) takes it as data. Texts of the program's own
// log (the logger, qWarning …) and of exceptions are English and not looked
// at. Only literals that read as words count: with a blank, or a capital
// letter followed by a small one at their start.
namespace translation_test {

// "line: "literal"" for each such literal of the code, in the order found.
QStringList untranslatedCppTexts(const QString& code);

} // namespace translation_test
