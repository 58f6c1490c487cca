#pragma once

#include <QString>

namespace aux {

// prefix + the source's name without its last extension + suffix, then the
// extension; beside the source when its path is absolute, else the name alone.
QString composeOutputPath(const QString& sourcePath, const QString& prefix, const QString& suffix);

// The default output path of an imposed PDF, named by the output-file settings.
QString makeOutputPath(const QString& sourcePath);

} // namespace aux
