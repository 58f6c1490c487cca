#pragma once

#include <QString>

namespace aux {

// The name with every character sequence that is unsafe in a file name or a
// shell replaced by the replacement.
QString safeFileName(const QString& name, const QString& replacement);

// True when the path's last extension is the suffix, ignoring case.
bool hasSuffix(const QString& path, const QString& suffix);

} // namespace aux
