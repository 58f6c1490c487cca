#pragma once

#include "tools/acrohost/program/Options.h"

#include <iosfwd>

namespace acrohost::program {

enum ExitCode { done = 0, pluginNotLoaded = 1, timedOut = 2, failed = 3 };

// Loads the plug-in, opens the PDFs in windows, clicks the item when it is
// enabled and serves the event loop until the item is enabled again; saves
// each document the plug-in showed as 1.pdf, 2.pdf, … in the shown folder,
// unloads the plug-in and prints the report to out. Needs the application
// object. At the time-out it prints the report as it stands and ends the
// process with timedOut. Other failures are thrown.
ExitCode run(const Options& options, std::ostream& out);

} // namespace acrohost::program
