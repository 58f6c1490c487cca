// The commands the menu carries out itself.
#include "UserInterface/MainMenu.h"

#include "PDF/Acrobat/TestingPDFL_Colors.h"
#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/Lumbrix/message_box.h"
#include "UserInterface/MainWindow.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/AppController.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <stdexcept>

namespace {

// Throws instead of returning null, so the callers here can use the result without a check.
MainWindow& mainWindow()
{
    auto* window = qobject_cast<MainWindow*>(AppController::mainWindow());
    if (!window)
        throw std::logic_error("The main menu works only in the main window.");
    return *window;
}

// Needs MainWindow::initialize() to have run, since the QML widget is null before that and is
// dereferenced here.
QmlUserInterface& dialogs()
{
    return *mainWindow().qmlWidget()->qmlUserInterface();
}

} // namespace

void MainMenu::fileOpen()
{
    const QString lastUsed = aux::lastUsedPath();
    // With "/jobs/a.pdf" as the last path the dialog starts in "/jobs"; with no last path it
    // starts on the desktop.
    QString startFolder = lastUsed.isEmpty() ? QString() : QFileInfo(lastUsed).absolutePath();
    if (startFolder.isEmpty())
        startFolder = desktopLocation();
    const QString path = dialogs().openFileDialog(translate("Main Window", "Open PDF Document"), startFolder,
                                                  {{translate("Main Window", "PDF Documents"), QStringLiteral("pdf")}});
    // A cancelled dialog returns an empty path, which must not get through: loadFile with an empty
    // path is what Close PDF uses.
    if (!path.isEmpty())
        declarative::QMLController::instance().loadFile(path);
}

void MainMenu::generateTestPackage()
{
    const QString folder =
        dialogs().openFolderDialog(QStringLiteral("Select folder to save test package"), desktopLocation());
    // Empty when the dialog was cancelled; then nothing is generated.
    if (!folder.isEmpty())
        declarative::QMLController::instance().generateTestPackage(folder);
}

void MainMenu::runAcrobatTests()
{
    const std::string report = test::runAcrobatTests();
    // An empty report shows no box at all. The report goes into the informative part, and the main
    // text stays empty.
    if (!report.empty())
        toolbox::qt::ui::message_box::info(QStringLiteral("Test Results"), QString(), QString::fromStdString(report),
                                           &mainWindow());
}

void MainMenu::toggleViewOption(const char* key)
{
    Settings& settings = Settings::instance();
    // An option that was never stored counts as shown, so its first toggle hides it: the default
    // true is written back as false.
    const bool shown = settings.get(QLatin1String(key), true).toBool();
    settings.set(QLatin1String(key), !shown);
    // Qt has already flipped the clicked item's own tick; setting the ticks again from the
    // settings ties them to the stored values.
    updatePageOptionChecks();
}

void MainMenu::updatePageOptionChecks()
{
    // The actions are null until addViewMenu() has created them, so an earlier call does nothing.
    if (!m_showPageNumbers || !m_showPageFrames || !m_showPageTops || !m_showPagePreviews)
        return;
    const Settings& settings = Settings::instance();
    m_showPageNumbers->setChecked(settings.showPageNumbers());
    m_showPageFrames->setChecked(settings.showPageFrames());
    m_showPageTops->setChecked(settings.showPageTops());
    m_showPagePreviews->setChecked(settings.showPagePreviews());
}

void MainMenu::openFolder(const QString& path)
{
    // From the path itself: a folder named with "#" or "?" is no URL text.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainMenu::editFocusedText(const char* command)
{
    // Null when no item in the view has the focus.
    QQuickItem* focused = mainWindow().qmlWidget()->quickWindow()->activeFocusItem();
    // Methods are looked up by full signature, so "cut" becomes "cut()"; the index is -1 when the
    // item has no such method without arguments. Checking first spares the warning invokeMethod
    // would print for an unknown one.
    if (focused && focused->metaObject()->indexOfMethod(QByteArray(command).append("()")) >= 0)
        QMetaObject::invokeMethod(focused, command);
}
