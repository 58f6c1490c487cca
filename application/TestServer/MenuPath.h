#pragma once

#include <QString>

namespace spix {

// Chooses an item of a window's menu bar by "<window>/<menu title>/…/<item
// title>": the object name of a top-level widget, then the titles as shown
// (without the mnemonic's '&'). Each menu on the way is told it is about to
// show, so its items' enabled states are brought up to date, as when a user
// opens it; the item is then triggered. Returns why it could not be chosen
// (no such window, bar or title; the bar, a menu or the item disabled), empty when it
// was.
QString chooseMenuItem(const QString& path);

} // namespace spix
