#pragma once

#include <QString>

namespace aux {

// Copies every file below the source folder, subfolders included, flat into
// the destination folder. Files already there are kept; nothing is reported.
void copyFolderFiles(const QString& sourceFolder, const QString& destinationFolder);

} // namespace aux
