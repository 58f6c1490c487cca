/*
 * Gives the process its product identity, installs the interface language and stands between Qt
 * and the event handlers. The constructor takes a GlobalInitializer, so the start-up object exists
 * before QApplication does, and the destructor lets go of it. The start-up steps call
 * initTranslation once the error couriers are registered, because a failed language is reported
 * through them. Events pass through notify, which keeps exceptions out of Qt's loop, and a
 * file-open request goes on to event and the interface's hook.
 */
#include "application/Shell/Application.h"

#include "PDF/Imposition/Translation.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "application/Shell/CaughtException.h"
#include "application/Shell/GlobalInitializer.h"
#include "application/Shell/InterfaceHooks.h"
#include "application/Shell/StartupOptions.h"
#include "basics/Settings.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/ProductIdentity.h"
#include "toolbox/platform/product.h"

#include <QFileOpenEvent>

#include <thread>

namespace {

// The engine's grid information texts and layout names, by translation context.
constexpr const char* engineTexts[][2] = {
    {"Main Window", QT_TRANSLATE_NOOP("Main Window", "{cols}x{rows} grid copies")},
    {"Main Window", QT_TRANSLATE_NOOP("Main Window", "{cols}x{rows} spreads grid")},
    {"Main Window", QT_TRANSLATE_NOOP("Main Window", "{cols}x{rows} pages grid")},
    {"Main Window", QT_TRANSLATE_NOOP("Main Window", "{cols}x{rows}+{ecols}x{erows} pages grid")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "N-Up")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "Step & Repeat")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "Cut Stack")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "Booklet")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "Shuffle")},
    {"Layout Panel", QT_TRANSLATE_NOOP("Layout Panel", "Dutch Cut")},
};

} // namespace

Application::Application(int& argc, char** argv, std::shared_ptr<GlobalInitializer> initializer)
    : QApplication(argc, argv)
    , m_translationManager(std::make_shared<TranslationManager>())
    , m_initializer(std::move(initializer))
{
    setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(product::versionMajor).arg(product::versionMinor).arg(product::versionPatch));
    setOrganizationDomain(QLatin1String(product::organisationDomain));
    setOrganizationName(QLatin1String(toolbox::platform::organisationName));
    setApplicationName(QLatin1String(toolbox::platform::applicationName));
}

Application::~Application()
{
    // Drops this object's share. If it is the last one, the shutdown steps run here, while the
    // translation manager and the QApplication part still exist.
    m_initializer.reset();
}

void Application::initTranslation()
{
    const QString language = Settings::instance().language();
    try {
        m_translationManager->installTranslation(language);
    } catch (const std::exception& e) {
        static const char* const signature = "void Application::initTranslation()";
        // One arg() call fills both markers, so a "%1" inside the exception's text is not taken
        // for a marker.
        const std::string message = QStringLiteral("Error activating language '%1': %2")
                                        .arg(language, QString::fromUtf8(e.what()))
                                        .toStdString();
        toolbox::error::report(message, message, toolbox::error::caller(signature, std::this_thread::get_id()),
                               toolbox::error::event::show);
    }
    // Runs after a failed installation too: translate() gives back the source text when no
    // translator knows it. The untranslated text is the key, and markers such as {cols} are passed
    // on unfilled.
    for (const auto& [context, text] : engineTexts)
        pdf::imposition::translation::set(text, QCoreApplication::translate(context, text).toStdString());
}

bool Application::event(QEvent* e)
{
    if (e->type() != QEvent::FileOpen)
        return QApplication::event(e);
    const auto& loadFile = InterfaceHooks::instance().loadFile;
    // While the hook is unset a request is dropped, not kept for later.
    if (StartupOptions::instance().mode() != eApplicationMode::AcrobatPipe && loadFile)
        loadFile(static_cast<QFileOpenEvent*>(e)->file());
    return true;
}

bool Application::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (...) {
        reportCaughtException(std::current_exception(), "virtual bool Application::notify(QObject *, QEvent *)",
                              eOwnException::FatalFlagDecides);
    }
    // Qt gets "handled" for the failed event, so it is not offered to another receiver.
    return true;
}
