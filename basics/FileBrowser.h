#pragma once

#include <QString>

namespace aux {

// Opens the folder in the desktop's file browser. In scripted mode the call is
// only recorded, as a "reveal" of the folder.
void openFolder(const QString& folder);

} // namespace aux
