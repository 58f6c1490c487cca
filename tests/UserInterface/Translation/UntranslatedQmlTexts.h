#pragma once

#include <QString>
#include <QStringList>

// Finds the string literals of QML and JavaScript code that reach the user
// without the translation functions: the value of a text property ("text",
// "title", "caption", "units", "tooltip", "model", "options", "explanation",
// "button" or a name ending in "Text", "Title" or "Filters"), or an argument
// of a call that shows it (a message, a dialog, "chooseFolder", "showError").
// A literal in a call of its own inside such a place (a setting key, an
// .arg() value) is data, not a text. Only literals that read as words count:
// with a blank, or a capital letter followed by a small one at their start,
// so that file suffixes, unit symbols and name templates pass.
namespace translation_test {

// "line: "literal"" for each such literal of the code, in the order found.
QStringList untranslatedTexts(const QString& code);

} // namespace translation_test
