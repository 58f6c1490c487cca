#pragma once

#include <QString>

namespace utils::translate {

// Qt's own texts (file dialogs, standard buttons, the menus of text fields)
// in the language of a built-in translation, or of a user translation that
// takes its place under the same name, from Qt's catalogue "qtbase_<language>"
// in the folder. The reference translation needs none. Where the translation
// is of no language Qt knows, or the folder holds no catalogue of it, nothing
// is installed and the log says so once.
void installQtCatalogue(const QString& translationName, const QString& folder);

} // namespace utils::translate
