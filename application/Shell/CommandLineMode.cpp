#include "application/Shell/CommandLineMode.h"

#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"
#include "toolbox/logger/log.h"

namespace {

// The option of the first run whose conditions the command line meets; null
// for none.
const char* chosenRun(const ParametersParser& parser)
{
    const auto has = [&parser](const char* name) { return parser.arg(QLatin1String(name)).has_value(); };
    const int files = parser.filenames().size();
    if (has("impose") && files == 2)
        return "impose";
    if (has("imposition-test") && files == 1)
        return "imposition-test";
    if (has("rasterize") && files == 1)
        return "rasterize";
    for (const char* run : {"internal-tests", "raster-pdf"}) {
        if (has(run))
            return run;
    }
    return nullptr;
}

} // namespace

int runCommandLineMode(const StartupOptions& options)
{
    const char* run = chosenRun(*options.parser());
    if (!run) {
        printUsage();
        return 0;
    }
    toolbox::logger::error() << "The --" << run << " run is not available in this build.";
    return -1;
}
