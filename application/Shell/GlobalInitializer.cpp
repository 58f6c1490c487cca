/*
 * Brings the program up in steps that depend on the mode, and takes it down again. The constructor
 * does what must precede the application object; initialize needs that object and runs the rest.
 * Crash reports, plug-in installation, an unseen interface and a request for the usage alone each
 * leave the steps early, so the presets and the PDF engine are set up only for the remaining runs.
 * m_started links the two halves: the destructor shuts the controller down only after initialize
 * has come through.
 */
#include "application/Shell/GlobalInitializer.h"

#include "app/model/TypeRegistration.h"
#include "application/CrashHandler/BreakpadLib.h"
#include "application/Installer/InstallerModes.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/CommandLineMode.h"
#include "application/Shell/ErrorCouriers.h"
#include "application/Shell/InterfaceHooks.h"
#include "application/Shell/LowerLayers.h"
#include "application/Shell/NoDisplay.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/StartupOptions.h"
#include "barcodes/Mutex.h"
#include "basics/OSVersion.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "basics/StandardFolders.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QThreadPool>

namespace {

// A lower limit only: a pool of 4 threads is raised to 8, one of 16 stays as it is.
constexpr int minimumPoolThreads = 8;

void chooseLogFile(const StartupOptions& options)
{
    toolbox::logger::log& log = toolbox::logger::log::instance();
    // A log file named on the command line wins over the mode, so in a plug-in installation it too
    // has to pass the check below.
    if (!options.logFile().isEmpty())
        log.initialize(options.logFile().toStdString());
    else if (options.mode() == eApplicationMode::PluginInstall)
        log.initialize("Folvane/installation-plugin-3.txt", toolbox::logger::log::temporary);
    else
        log.initialize("Quillmoor/Folvane/logs/application-3.txt", toolbox::logger::log::applicationSupport);
    // A privileged installer run would follow a link to any file: it writes no log file then.
    const QString chosen = QString::fromStdString(log.path().string());
    if (options.mode() == eApplicationMode::PluginInstall && !installerLogAccepted(chosen))
        log.initialize(std::filesystem::path());
}

// Read by the platform from the application's preferences.
void storePlatformPreferences()
{
    Settings& settings = Settings::instance();
    settings.set(QLatin1String(settings_keys::disabledDictationMenuItem), true);
    settings.set(QLatin1String(settings_keys::disabledCharacterPaletteMenuItem), true);
    settings.set(QLatin1String(settings_keys::showScrollBars), QStringLiteral("Always"));
}

} // namespace

GlobalInitializer::GlobalInitializer()
{
    // Qt reads the scaling attribute while the application object is being made, so setting it
    // later would have no effect.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    qputenv("QT_MAC_DISABLE_FOREGROUND_APPLICATION_TRANSFORM", "true");
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    app::model::registerMetaTypes();
}

GlobalInitializer::~GlobalInitializer()
{
    // Goes first and in every case, as it may exist even when a later start-up step threw.
    m_testServer.reset();
    if (!m_started)
        return;
    // Qt's messages return to its default handler before the shutdown begins.
    qInstallMessageHandler(nullptr);
    AppController::instance().shutdown();
    const auto& releaseObjects = InterfaceHooks::instance().releaseObjects;
    if (StartupOptions::instance().isGui() && releaseObjects)
        releaseObjects();
}

void GlobalInitializer::initialize(Application& application)
{
    // Once the application object exists: the preview services read the screens.
    registerLowerLayers();
    runStartupSteps(application);
    // Not reached when a step throws, so the destructor then skips the shutdown. An early return
    // from the steps still counts as started.
    m_started = true;
}

void GlobalInitializer::runStartupSteps(Application& application)
{
    const StartupOptions& options = StartupOptions::instance();
    // The viewer copies the crashed run's log, which must stay as it was.
    if (options.mode() == eApplicationMode::CrashReport)
        return;

    // The order matters: the log gets its file before the couriers and Qt's message handler write
    // to it.
    chooseLogFile(options);
    registerErrorCouriers();
    qInstallMessageHandler(qtMessageHandler);
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->maxThreadCount() < minimumPoolThreads)
        pool->setMaxThreadCount(minimumPoolThreads);
    toolbox::logger::info() << "";
    BreakpadLib::SetupHandler(QDir::toNativeSeparators(appDataLocation() + QStringLiteral("/logs")));
    // Needs the couriers registered above, through which a language that cannot be installed is
    // reported.
    application.initTranslation();
    printStartBanner(QCoreApplication::applicationVersion());
    if (options.mode() == eApplicationMode::PluginInstall)
        return;

    if (options.isGui()) {
        // Started before the test for an unseen interface, so the server exists even when the
        // steps end there.
        m_testServer = startInterfaceTestServer(options);
        // An interface nobody can see is refused by its run, at once.
        if (unseenInterface())
            return;
        storePlatformPreferences();
        BarcodesLib::getGlobalMutex();
        AppController::mainWindow();
    } else if (commandLineAsksForUsageAlone(options)) {
        return;
    }
    PresetsManager::instance();
    AppController& controller = AppController::instance();
    // The argument is evaluated first, so the mark images are installed before the engine is
    // initialized with the result.
    controller.initializePDFEngine(AppController::installBuiltInMarkImages());
}

void printStartBanner(const QString& version)
{
    toolbox::logger::info() << "Folvane " << version << ", running on " << osver::GetOSName() << " "
                            << osver::GetOSVersion();
}
