#include "application/Shell/PluginInstallMode.h"

#include "application/Installer/InstallerModes.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/logger/log.h"

int runPluginInstallMode(const StartupOptions& options)
{
    // Start-up gives this mode no log file only when the path was refused.
    if (toolbox::logger::log::instance().path().empty()) {
        toolbox::logger::error() << " - Error: The log file is a symbolic link";
        return 2;
    }
    if (options.uninstallPlugins())
        return uninstallAllPlugins();
    if (!options.installPluginsPlan().isEmpty())
        return installPluginsFromPlan(options.installPluginsPlan());
    return -1;
}
