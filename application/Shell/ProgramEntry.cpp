#include "application/Shell/ProgramEntry.h"

#include "PDF/Objects/ServiceHooks.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/CaughtException.h"
#include "application/Shell/CommandLineMode.h"
#include "application/Shell/CrashReportMode.h"
#include "application/Shell/GlobalInitializer.h"
#include "application/Shell/InterfaceMode.h"
#include "application/Shell/NoDisplay.h"
#include "application/Shell/PluginInstallMode.h"
#include "application/Shell/ProcessEnd.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Shell/StartupOptions.h"
#include "basics/Settings.h"

#include <stdexcept>

namespace {

constexpr char mainSignature[] = "int main(int, char **)";

// As the application object reads them, before Qt has taken its own options out.
QStringList commandLine(int argc, char** argv)
{
    QStringList words;
    for (int word = 0; word < argc; ++word)
        words.append(QString::fromLocal8Bit(argv[word]));
    return words;
}

int runMode(const StartupOptions& options)
{
    switch (options.mode()) {
    case eApplicationMode::CrashReport:
        return runCrashReportMode(options);
    case eApplicationMode::CommandLine:
        return runCommandLineMode(options);
    case eApplicationMode::Standalone:
    case eApplicationMode::AcrobatPipe:
        return runInterfaceMode();
    case eApplicationMode::PluginInstall:
        return runPluginInstallMode(options);
    case eApplicationMode::Unset:
        break;
    }
    throw std::runtime_error("Unknown application mode");
}

// Without the shutdown: the memory of the source's objects is the system's to
// free, which it does faster. The settings are all the shutdown would write.
[[noreturn]] void leaveCommandLineRun(int result, const std::exception_ptr& failure)
{
    // Its fatal event ends the process, as any fatal event of a command-line run does.
    if (failure)
        reportCaughtException(failure, mainSignature, eOwnException::AlwaysFatal);
    Settings::instance().save();
    endProcessAtOnce(result);
}

// After a fatal error of the interface an exception may have left the scene
// in the middle of one of its handlers, where taking the scene apart, or
// anything it watches, would crash the run a second time: what the shutdown
// writes is written, then the process ends without a destructor.
[[noreturn]] void leaveAfterFatalError(int result, const std::exception_ptr& failure)
{
    AppController::instance().saveRunState();
    if (failure)
        reportCaughtException(failure, mainSignature, eOwnException::AlwaysFatal);
    endProcessAtOnce(failure ? -1 : result);
}

} // namespace

std::shared_ptr<Application> createApplication(int& argc, char** argv)
{
    // The mode decides the platform, which Qt reads when the application object is made.
    StartupOptions& options = StartupOptions::instance();
    options.parse(commandLine(argc, argv));
    choosePlatform(options);
    const auto initializer = std::make_shared<GlobalInitializer>();
    const auto application = std::make_shared<Application>(argc, argv, initializer);
    initializer->initialize(*application);
    return application;
}

bool asksForInterface(int argc, char** argv)
{
    StartupOptions& options = StartupOptions::instance();
    options.parse(commandLine(argc, argv));
    return options.isGui();
}

int runProgram(int& argc, char** argv, eCommandLineEnd commandLineEnd)
{
    std::shared_ptr<Application> application;
    try {
        application = createApplication(argc, argv);
    } catch (...) {
        reportCaughtException(std::current_exception(), mainSignature, eOwnException::AlwaysFatal);
        return -1;
    }

    const bool endsAtOnce = commandLineEnd == eCommandLineEnd::ExitAtOnce &&
                            StartupOptions::instance().mode() == eApplicationMode::CommandLine;
    pdf::ServiceHooks::instance().endsWithoutFreeing = endsAtOnce;
    int result = -1;
    std::exception_ptr failure;
    try {
        result = runMode(StartupOptions::instance());
    } catch (...) {
        failure = std::current_exception();
    }
    if (endsAtOnce)
        leaveCommandLineRun(result, failure);
    if (QtErrorHandling::instance().fatalShown())
        leaveAfterFatalError(result, failure);
    // The whole shutdown runs before a failure of the run is reported.
    application.reset();
    if (!failure)
        return result;
    reportCaughtException(failure, mainSignature, eOwnException::AlwaysFatal);
    return -1;
}
