#pragma once

#include <QString>

#include <functional>

namespace app::model {
class DocumentModel;
}

namespace folvane::test {

// Writes the sample job as a preset, changed by the edit first.
void writeSamplePreset(const QString& path, const std::function<void(app::model::DocumentModel&)>& edit);

// Writes the sample job as a preset whose one preprocessor runs the script.
void writeScriptPreset(const QString& path, const QString& script);

// Writes the sample preset with a sheet height and width that cannot be read,
// ";nan" and "100000_m", as unreadableSheetSize says them.
void writeUnreadableSamplePreset(const QString& path);
extern const QString unreadableSheetSize;

// Writes the sample job as a step-and-repeat preset whose copies overflow the
// sheet: its run writes the output, then fails the preflight.
void writePreflightFailingPreset(const QString& path);

} // namespace folvane::test
