#include "application/Shell/PluginInstallMode.h"

#include "application/Shell/StartupOptions.h"
#include "toolbox/logger/log.h"

int runPluginInstallMode(const StartupOptions& options)
{
    if (options.uninstallPlugins() || !options.installPluginsPlan().isEmpty())
        toolbox::logger::error() << "Plug-in installation is not available in this build.";
    return -1;
}
