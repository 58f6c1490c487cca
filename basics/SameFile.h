#pragma once

#include <QString>

namespace aux {

// True when both paths name one file once symbolic links and "." and ".."
// are resolved; a path that does not exist yet counts by its folder.
bool isSameFile(const QString& first, const QString& second);

} // namespace aux
