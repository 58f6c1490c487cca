#pragma once

#include <QString>

namespace aux {

// The name with every character sequence that is unsafe in a file name or a
// shell replaced by the replacement.
QString safeFileName(const QString& name, const QString& replacement);

// Why no file of that name could be made or would show in its folder's
// listing; None when it would.
enum class ListedNameProblem {
    None,
    Empty,
    // The folder itself, its parent, or a hidden file.
    OnlyDots,
    // "/" or NUL, which no file name may hold.
    RefusedCharacter,
    // A hidden file.
    LeadingDot,
};
ListedNameProblem listedNameProblem(const QString& name);

// True when the path's last extension is the suffix, ignoring case.
bool hasSuffix(const QString& path, const QString& suffix);

} // namespace aux
