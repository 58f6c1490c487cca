/*
 * Answers both lookups from the toolbox's platform layer, adding no fallback of its own.
 */
#include "basics/StandardFolders.h"

#include "toolbox/platform/folders.h"

QString desktopLocation()
{
    return toolbox::platform::desktopFolder();
}

QString appDataLocation()
{
    return toolbox::platform::applicationDataFolder();
}
