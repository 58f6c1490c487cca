/*
 * Builds the main window in two steps and decides when it may close. The constructor only names
 * the window; initialize() then adds the menu, the QML view and the saved geometry, which the
 * destructor writes back to the settings. A close request first shuts open menus and is then
 * refused while operations are running. Warnings of the QML engine are gathered into one text and
 * reported.
 */
#include "UserInterface/MainWindow.h"

#include "UserInterface/InterfaceResources.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/Lumbrix/message_box.h"
#include "UserInterface/MainMenu.h"
#include "UserInterface/QMLController.h"
#include "UserInterface/ReportFrom.h"
#include "application/Shell/AppController.h"
#include "application/Shell/StartupOptions.h"
#include "basics/OpenMenus.h"
#include "basics/Settings.h"
#include "toolbox/error/event.h"
#include "toolbox/platform/ProductIdentity.h"
#include "toolbox/qt/ui/OperationManager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

namespace {

const char rootView[] = "qrc:/qml/MainWindow.qml";
constexpr int smallestWidth = 1000;
constexpr int smallestHeight = 600;

} // namespace

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QLatin1String(product::name));
}

MainWindow::~MainWindow()
{
    Settings::instance().setMainWindowGeometry(saveGeometry());
    // The menu manager works on this window's menu bar, which the base class destroys later, so
    // the menu has to go first.
    m_mainMenu.reset();
}

void MainWindow::initialize()
{
    // The widget pointer doubles as the sign that the window is already built.
    if (m_qmlWidget)
        return;
    initInterfaceResources();
    m_mainMenu = std::make_shared<MainMenu>(menuBar());
    // Owned by the window as its parent, hence the raw pointer.
    m_qmlWidget = new QmlWidget(this, this);
    // Set before the source, because the bindings of the root view look up `app` while it loads.
    m_qmlWidget->rootContext()->setContextProperty(QStringLiteral("app"), &declarative::QMLController::instance());
    // Before the source, so that a root view that fails to load is reported too.
    connect(m_qmlWidget->engine(), &QQmlEngine::warnings, this, &MainWindow::onEngineWarning);
    m_qmlWidget->setSource(QUrl(QLatin1String(rootView)));
    setCentralWidget(m_qmlWidget);
    setMinimumSize(smallestWidth, smallestHeight);
    // On a first run the stored geometry is empty; restoreGeometry then fails and leaves the
    // default size.
    restoreGeometry(Settings::instance().mainWindowGeometry());
    // Driven over the pipe, the job's document is Acrobat's: no dropped files.
    const bool takesDrops = StartupOptions::instance().isStandalone();
    setAcceptDrops(takesDrops);
    m_qmlWidget->setAcceptDrops(takesDrops);
}

void MainWindow::onEngineWarning(const QList<QQmlError>& warnings)
{
    QString text = QStringLiteral("QMLEngine has reported following issues:");
    for (const QQmlError& warning : warnings)
        text += QStringLiteral("\n\t- ") + warning.description();
    declarative::reportFrom("void MainWindow::onEngineWarning(const QList<QQmlError> &)", text,
                            text.toUtf8().constData(), toolbox::error::event::warning);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A request that finds menus open only closes them; the window needs another request to close.
    if (aux::closeOpenMenus()) {
        event->ignore();
        return;
    }
    const QList<toolbox::qt::ui::OperationRecord> operations =
        AppController::instance().getOperationManager()->operations();
    // With several operations running, the box names just the first. The event is ignored after
    // the box returns, so the window stays open even if the task ended meanwhile.
    if (!operations.isEmpty()) {
        toolbox::qt::ui::message_box::info(
            QLatin1String(product::name),
            QCoreApplication::translate("Main Window", "Folvane is busy with %1").arg(operations.first().title),
            QCoreApplication::translate(
                "Main Window", "Please wait for the task to complete or cancel it before quiting the application"),
            this);
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Qt sends show events again, for instance after minimizing, so this call can happen more than
    // once in a run.
    declarative::QMLController::instance().startUpdateChecker();
    QMainWindow::showEvent(event);
}
