#include "application/Shell/CommandLineMode.h"

#include "application/Shell/CommandLineRuns.h"
#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"
#include "toolbox/logger/log.h"

namespace {

using Run = int (*)(const ParametersParser&);

// A run whose tool this build lacks.
template<const char* option>
int unavailableRun(const ParametersParser&)
{
    toolbox::logger::error() << "The --" << option << " run is not available in this build.";
    return -1;
}

constexpr char rasterize[] = "rasterize";
constexpr char internalTests[] = "internal-tests";
constexpr char rasterPdf[] = "raster-pdf";

// The first run whose conditions the command line meets; null for none.
Run chosenRun(const ParametersParser& parser)
{
    const auto has = [&parser](const char* name) { return parser.arg(QLatin1String(name)).has_value(); };
    const int files = parser.filenames().size();
    if (has("impose") && files == 2)
        return runImposition;
    if (has("imposition-test") && files == 1)
        return runImpositionTest;
    if (has(rasterize) && files == 1)
        return unavailableRun<rasterize>;
    if (has(internalTests))
        return unavailableRun<internalTests>;
    if (has(rasterPdf))
        return unavailableRun<rasterPdf>;
    return nullptr;
}

} // namespace

int runCommandLineMode(const StartupOptions& options)
{
    const Run run = chosenRun(*options.parser());
    if (!run) {
        printUsage();
        return 0;
    }
    return run(*options.parser());
}
