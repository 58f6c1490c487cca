// The PDF engine and the source document.
#include "application/Shell/AppController.h"

#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/ResourceManager.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/Preview.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Shell/StartupOptions.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QFileInfo>

#include <map>
#include <string>

using pdf::Services;

namespace {

// The names accepted by --engine. An entry added here is at once accepted by chosenEngine and
// listed in its error message, in alphabetical order because the map is sorted.
const std::map<std::string, int>& engineTable()
{
    static const std::map<std::string, int> table{
        {"acrobat", Services::acrobatEngine},
        {"mupdf", Services::inProcessEngine},
    };
    return table;
}

// "acrobat, mupdf"
std::string engineNames()
{
    std::string names;
    for (const auto& engine : engineTable())
        names += (names.empty() ? "" : ", ") + engine.first;
    return names;
}

pdf::ServiceHooks::eRunMode runModeOf(eApplicationMode mode)
{
    switch (mode) {
    case eApplicationMode::Standalone:
        return pdf::ServiceHooks::eRunMode::Interface;
    case eApplicationMode::AcrobatPipe:
        return pdf::ServiceHooks::eRunMode::AcrobatInterface;
    // A mode without a case of its own runs as a command line, so a new mode with an interface
    // needs one above.
    default:
        return pdf::ServiceHooks::eRunMode::CommandLine;
    }
}

int chosenEngine(const StartupOptions& options)
{
    const std::string name = options.engineName().toStdString();
    // This default holds when no engine was named, and also for an unknown name if the report
    // below returns.
    int engine = Services::inProcessEngine;
    if (!name.empty()) {
        const auto found = engineTable().find(name);
        if (found == engineTable().end()) {
            static const char* const signature = "void AppController::initializePDFEngine()";
            toolbox::error::report(
                "Incorrect engine name specified: --engine=" + name + "; the engines are " + engineNames(),
                "Engine name '" + name + "' is unknown", toolbox::error::caller(signature, std::this_thread::get_id()),
                toolbox::error::event::terminating);
        } else {
            engine = found->second;
        }
    }
    // The run mode outranks the option: with --engine=mupdf in AcrobatPipe mode the result is
    // still the Acrobat engine. This test must stay ahead of the next one, which turns the Acrobat
    // engine down in the other modes, so that --engine=acrobat there ends as the in-process
    // engine.
    if (options.mode() == eApplicationMode::AcrobatPipe) {
        if (!name.empty())
            toolbox::logger::error() << "Specified engine '" << name << "' ignored, forcing Acrobat one";
        return Services::acrobatEngine;
    }
    if (engine == Services::acrobatEngine) {
        toolbox::logger::error() << "Specified engine '" << name << "' is not supported, reverting to default";
        return Services::inProcessEngine;
    }
    return engine;
}

// The preset named by the setting "StartupPreset", else the main preset.
QString startupPresetPath()
{
    const PresetsManager& presets = PresetsManager::instance();
    const QString name = Settings::instance().startupPreset();
    const QString path = name.isEmpty() ? QString() : presets.presetPath(name);
    // A configured preset whose file is gone falls back to the main preset. The main preset's own
    // file may be missing too, so the caller checks the result before loading.
    return path.isEmpty() || !QFileInfo::exists(path) ? presets.mainPresetPath() : path;
}

} // namespace

void AppController::initializePDFEngine(const pdf::MarkFolders& markFolders)
{
    const StartupOptions& options = StartupOptions::instance();
    const int engine = chosenEngine(options);
    // Set before the services start, so that the mode is in place while they do. The resource
    // manager is itself one of the services and can be asked for only after init.
    pdf::ServiceHooks::instance().runMode = runModeOf(options.mode());
    Services::instance().init(engine, options.pipeName().toStdString());
    pdf::required(Services::resourceManager())->init(markFolders);
    // Such a run starts without the start-up preset, and saveWorkingSettings skips it as well, so
    // its settings do not overwrite the main preset at the end.
    if (options.isSpixEnabled())
        return;
    const QString preset = startupPresetPath();
    if (QFileInfo::exists(preset))
        loadStartupPreset(preset);
}

void AppController::openStartDocument()
{
    const StartupOptions& options = StartupOptions::instance();
    if (options.isStandalone()) {
        if (!options.sourcePDF().isEmpty())
            openSourceDocument(options.sourcePDF());
    } else if (!options.pipeName().isEmpty()) {
        // With the Acrobat engine this name stands for the document active in Acrobat.
        openSourceDocument(QStringLiteral("RemoteSourceDocument"));
    }
}

void AppController::openSourceDocument(const QString& path, int descriptor)
{
    // Comes first because it throws for a file that cannot be opened; the job settings, the
    // preview and the last used path are then left as they were.
    pdf::required(Services::sourceManager())->openSource(path, descriptor);
    // A configured start-up preset replaces the job settings on every open.
    const QString startupPreset = Settings::instance().startupPreset();
    // Reads the setting itself instead of calling startupPresetPath, whose fallback to the main
    // preset is not wanted here: with no preset configured, or its file missing, the current job
    // settings carry over to the new document.
    if (!startupPreset.isEmpty()) {
        const QString preset = PresetsManager::instance().presetPath(startupPreset);
        if (QFileInfo::exists(preset))
            loadStartupPreset(preset);
    }
    // Pictures of the previous document would stand in for this one's sheets
    // until they are drawn again.
    if (StartupOptions::instance().isGui()) {
        // The preview service can be absent, in which case there are no pictures to drop.
        if (const std::shared_ptr<pdf::Preview> preview = Services::preview())
            preview->clear();
    }
    QtErrorHandling::instance().clear();
    aux::rememberLastUsedPath(path);
}
