#include "application/Shell/CommandLineMode.h"

#include "application/Shell/CommandLineRuns.h"
#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"

namespace {

using Run = int (*)(const ParametersParser&);

// The first run whose conditions the command line meets; null for none.
Run chosenRun(const ParametersParser& parser)
{
    const auto has = [&parser](const char* name) { return parser.arg(QLatin1String(name)).has_value(); };
    const int files = parser.filenames().size();
    if (has("impose") && files == 2)
        return runImposition;
    if (has("imposition-test") && files == 1)
        return runImpositionTest;
    if (has("rasterize") && files == 1)
        return runRasterize;
    if (has("internal-tests"))
        return runInternalTests;
    if (has("raster-pdf"))
        return runRasterPdf;
    return nullptr;
}

} // namespace

int runCommandLineMode(const StartupOptions& options)
{
    const ParametersParser& parser = *options.parser();
    const Run run = chosenRun(parser);
    if (!run) {
        printUsage();
        return 0;
    }
    return run(parser);
}
