#include "application/Shell/RunJob.h"

#include "application/Shell/AppController.h"
#include "application/Shell/PresetLookup.h"
#include "toolbox/logger/log.h"

std::optional<QString> presetOfRun(const ParametersParser& parser)
{
    const PresetLookup preset = findPreset(parser);
    if (!preset.found) {
        toolbox::logger::error() << QStringLiteral("Error: preset file '%1' doesn't exist").arg(preset.path);
        return std::nullopt;
    }
    // Loading it would put the default settings in its place.
    if (!isFolvanePreset(preset.path)) {
        toolbox::logger::error() << QStringLiteral("Error: '%1' is not a Folvane preset").arg(preset.path);
        return std::nullopt;
    }
    toolbox::logger::info() << "Using preset: " << preset.name << " (" << preset.path << ")";
    return preset.path;
}

void loadRunJob(const QString& source, const QString& presetPath)
{
    AppController& controller = AppController::instance();
    controller.openSourceDocument(source);
    toolbox::logger::info() << "Source PDF loaded.";
    controller.loadPreset(presetPath);
    toolbox::logger::info() << "Source preset loaded";
}
