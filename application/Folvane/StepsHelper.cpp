/*
 * Takes the helper process from its arguments to its exit code. The application's names are set
 * before the settings are read, since the store is found by them, and the log is opened before the
 * language is installed, so that a failure there reaches it. Serving the program's steps comes
 * last, once their kinds are registered.
 */
#include "application/Folvane/StepsHelper.h"

#include "UserInterface/Translation/TranslationManager.h"
#include "application/Batch/BatchJob.h"
#include "application/HotFolders/AbandonedSources.h"
#include "application/HotFolders/HotFolderJobSteps.h"
#include "application/HotFolders/ListingStep.h"
#include "application/Jobs/OutputSweep.h"
#include "application/Jobs/StartChecks.h"
#include "application/Steps/ServedStep.h"
#include "basics/Settings.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/product.h"

#include <QCoreApplication>

#include <cstring>
#include <exception>

namespace {

constexpr int programSocket = 3;

// The value of the option "log-file", empty without one.
QString logFileOf(int argc, char** argv)
{
    static const char option[] = "--log-file=";
    for (int i = 1; i < argc; ++i) {
        // The size of the option counts its closing null, hence the - 1: 11 characters are
        // compared, and "--log-file=/tmp/a" gives "/tmp/a". The first match wins.
        if (std::strncmp(argv[i], option, sizeof option - 1) == 0)
            return QString::fromLocal8Bit(argv[i] + sizeof option - 1);
    }
    return QString();
}

} // namespace

int runStepsHelper(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The program's settings store, and so its language.
    QCoreApplication::setOrganizationName(QLatin1String(toolbox::platform::organisationName));
    QCoreApplication::setApplicationName(QLatin1String(toolbox::platform::applicationName));
    const QString log = logFileOf(argc, argv);
    if (!log.isEmpty())
        toolbox::logger::log::instance().initialize(log.toStdString(), toolbox::logger::log::appended);
    // Declared outside the try block, so that it still exists while the steps are served.
    TranslationManager translations;
    try {
        translations.installTranslation(Settings::instance().language());
    } catch (const std::exception& failure) {
        toolbox::logger::warn() << "The steps helper writes its job logs in English: " << failure.what();
    }
    // Every kind of step the program hands its helper, but the helper's own nudge.
    serveStepKinds<CheckPaths, SweepOutputFolder, RunBatchJob, ListFolder, LookAtSource, RunHotFolderJob, ForgetSource,
                   SweepHotFolder>();
    return serveSteps(programSocket);
}
