#include "application/Shell/CrashReportMode.h"

#include "application/CrashHandler/BreakpadLib.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/platform/ProductIdentity.h"

int runCrashReportMode(const StartupOptions& options)
{
    // The handler names the crashed run's log; a viewer started by hand looks
    // for the default log beside the dump.
    const QString crashedRunLog = options.crashLog();
    BreakpadLib::ShowErrorMessage(options.crashDump(), QLatin1String(product::name),
                                  crashedRunLog.isEmpty() ? QStringLiteral("application-3.txt") : crashedRunLog,
                                  QLatin1String(product::supportAddress));
    return 0;
}
