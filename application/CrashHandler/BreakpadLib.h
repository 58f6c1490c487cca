#pragma once

#include <QString>

// Crash dumps and the crash-report viewer.
namespace BreakpadLib {

// Installs the crash handler, which on a fatal signal writes a dump into the
// folder and starts this program again as the crash-report viewer. Only the
// first call does anything (it returns true); a relative folder is taken
// under the temporary folder. The folder is created when a crash needs it.
bool SetupHandler(const QString& folder);

// The crash-report viewer: copies the crashed run's log file (a name in the
// dump's folder, or a path) beside the dump as "<dump base name>_log.txt",
// never replacing one, opens the folder and asks the user, in an alert, to
// send both files to the support address. Failures are ignored: the alert
// always comes. Where no alert can be seen, its text is written to the console
// and appended to the crashed run's log instead.
void ShowErrorMessage(const QString& dumpPath, const QString& applicationName, const QString& logFile,
                      const QString& supportAddress);

} // namespace BreakpadLib
