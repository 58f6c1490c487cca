#pragma once

#include <QString>

namespace lumbrix {

// Asks the desktop's file manager over the session bus to show the item
// selected in its folder; false when no file manager answered.
bool selectInFileManager(const QString& path);

} // namespace lumbrix
