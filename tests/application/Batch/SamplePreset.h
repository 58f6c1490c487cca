#pragma once

#include <QString>

namespace folvane::test {

// Writes the sample job as a preset whose one preprocessor runs the script.
void writeScriptPreset(const QString& path, const QString& script);

} // namespace folvane::test
