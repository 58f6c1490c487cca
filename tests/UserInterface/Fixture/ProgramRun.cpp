#include "tests/UserInterface/Fixture/ProgramRun.h"

#include "PDF/Objects/ServiceHooks.h"
#include "UserInterface/InterfaceStartup.h"
#include "UserInterface/MainWindow.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "application/Shell/InterfaceHooks.h"
#include "application/Shell/InterfaceMode.h"
#include "application/Shell/ProgramEntry.h"
#include "application/Shell/StartupOptions.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/platform/product.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace interface_test {

namespace {

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// Where the program keeps the working job between runs.
QString mainPresetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quillmoor/Folvane/presets_v3/_current");
}

void useAsWorkingJob(const QString& preset)
{
    const QString target = mainPresetPath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    if (!QFile::copy(preset, target))
        fail(QStringLiteral("cannot copy the preset '%1'").arg(preset));
}

// Read as the application object is made, before the settings object knows
// the program's name.
void chooseLanguage(const QString& language)
{
    QSettings(QLatin1String(toolbox::platform::organisationName), QLatin1String(toolbox::platform::applicationName))
        .setValue(QLatin1String(settings_keys::language), language);
}

void stayOffTheNetwork()
{
    Settings& settings = Settings::instance();
    settings.setCheckForUpdates(false);
    // Nothing listens on the discard port: a check that runs fails at once.
    settings.set(QLatin1String(settings_keys::updateServiceUrl), QStringLiteral("http://127.0.0.1:9/"));
}

} // namespace

QString TaggingTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    return QStringLiteral("[%1]%2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText));
}

ProgramRun::ProgramRun(ProgramStart start)
    : m_start(std::move(start))
{
    // No desktop services: a reveal falls back to the recorded URL handler.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    if (!m_start.preset.isEmpty())
        useAsWorkingJob(m_start.preset);
    registerUserInterface();
    m_arguments = std::make_unique<program_test::ProgramArguments>(m_start.pdf.isEmpty() ? QStringList()
                                                                                         : QStringList{m_start.pdf});
    if (!m_start.language.isEmpty())
        chooseLanguage(m_start.language);
    m_application = createApplication(m_arguments->argc(), m_arguments->argv());
    // Before the preview asks for the cache, which the window's run makes.
    if (!m_start.rasterCopies)
        pdf::ServiceHooks::instance().rasterCache = {};
    stayOffTheNetwork();
    Settings::instance().setDeveloperMode(m_start.developerMode);
    m_desktop = std::make_unique<folvane::test::UrlRecorder>();
    if (m_start.taggedTexts) {
        m_translator = std::make_unique<TaggingTranslator>();
        QCoreApplication::installTranslator(m_translator.get());
    }
    if (m_start.drivenOverPipe) {
        showDrivenOverPipe();
    } else {
        // The interface run opens the start document and shows the window; its
        // event loop ends after one turn, the test's own waits take over.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        if (runInterfaceMode() != 0)
            fail(QStringLiteral("the interface run failed"));
    }
    // Geometry kept from an earlier run wins.
    if (Settings::instance().mainWindowGeometry().isEmpty())
        window().resize(windowSize);
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    if (!QTest::qWaitForWindowActive(&window()))
        fail(QStringLiteral("the main window did not become active"));
}

ProgramRun::~ProgramRun()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_desktop.reset();
    // Releasing the application object runs the program's shutdown.
    m_application.reset();
}

MainWindow& ProgramRun::window() const
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    if (!window)
        fail(QStringLiteral("the program has no main window"));
    return *window;
}

// The steps of the interface run with the document of the start standing in
// for Acrobat's.
void ProgramRun::showDrivenOverPipe()
{
    StartupOptions::instance().parse({QStringLiteral("Folvane"), QStringLiteral("--pipe=fv_interface_test")});
    if (!m_start.pdf.isEmpty())
        AppController::instance().openSourceDocument(m_start.pdf);
    InterfaceHooks::instance().initializeMainWindow(window());
    window().show();
}

} // namespace interface_test
