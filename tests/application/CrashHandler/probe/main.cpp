// Installs the crash handler and writes through a null pointer; started again
// by the handler with "--crashdump", it is the crash-report viewer.
//
//   crash_probe --log-file=<log> --dumps=<folder> --other-dumps=<folder>
#include "application/CrashHandler/BreakpadLib.h"
#include "application/Shell/CrashReportMode.h"
#include "application/Shell/StartupOptions.h"
#include "toolbox/logger/log.h"

#include <QApplication>
#include <QDir>

#include <iostream>

namespace {

// A real fault: the undefined-behaviour sanitizer must not stop the write first.
__attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    StartupOptions& options = StartupOptions::instance();
    options.parse(QApplication::arguments());
    if (options.mode() == eApplicationMode::CrashReport)
        return runCrashReportMode(options);

    toolbox::logger::log::instance().initialize(options.logFile().toStdString());
    toolbox::logger::info() << "The run that crashes";
    const QString dumps = options.parser()->arg("dumps", {});
    const bool first = BreakpadLib::SetupHandler(dumps);
    const bool second = BreakpadLib::SetupHandler(options.parser()->arg("other-dumps", {}));
    std::cout << "setup " << first << ' ' << second << ", folder made " << QDir::temp().exists(dumps) << std::endl;

    writeThroughNull();
    return 0;
}
