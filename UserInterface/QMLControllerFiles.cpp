// Files the views open, load, write and show: sources, presets, recent files.
#include "UserInterface/QMLController.h"

#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainMenu.h"
#include "UserInterface/ReportFrom.h"
#include "application/Shell/AppController.h"
#include "basics/FileNameBytes.h"
#include "basics/FileNames.h"
#include "basics/RecentFiles.h"
#include "toolbox/error/event.h"
#include "toolbox/qt/mru/PathsToConvenientNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

namespace declarative {

namespace {

// A local path from a "file://" URL, by the bytes of its name, made absolute
// with native separators.
QString normalizedPath(QString path)
{
    if (path.startsWith(QLatin1String("file://")))
        path = aux::localPathOfUrl(QUrl(path));
    // An empty path stays empty, which loadFile() relies on to leave it out of the recent files.
    if (!path.isEmpty())
        path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return path;
}

// Preset files, whatever the case of their suffix.
const QString presetSuffix = QStringLiteral("fvpreset");

constexpr int alert = toolbox::error::event::show | toolbox::error::event::terminating;

} // namespace

bool QMLController::loadFile(QString path)
{
    try {
        // Written back to the parameter, so the handler below names and removes the same
        // normalized path that a successful load records.
        path = normalizedPath(path);
        // A preset returns false although it loaded: true is kept for an opened source document.
        // It also skips the tab switch, the signals and the recent files.
        if (aux::hasSuffix(path, presetSuffix)) {
            AppController::instance().loadPreset(path);
            return false;
        }
        toolbar()->setCurrentTab(1);
        AppController::instance().openSourceDocument(path);
        // The window or its menu can be missing; only the menu update is skipped then.
        if (MainWindow* mainWindow = window(); mainWindow && mainWindow->menu())
            mainWindow->menu()->updateMenu();
        // Emitted only after the open returned without throwing, so views that read the document
        // in response find the new one.
        emit hasWorkingDocumentChanged();
        emit sourceDocumentChanged();
        if (!path.isEmpty())
            aux::addRecentFile(path, Settings::instance());
        return true;
    } catch (const std::exception& failure) {
        reportFrom("bool declarative::QMLController::loadFile(QString)",
                   QCoreApplication::translate("Main Window", "Error loading file '%1', \n%2")
                       .arg(path, QString::fromUtf8(failure.what())),
                   failure.what(), alert);
        // A file that fails to load is dropped from the recent list, a preset's path included.
        aux::removeRecentFile(path, Settings::instance());
        return false;
    }
}

bool QMLController::exportPreset(QString path)
{
    try {
        path = normalizedPath(path);
        // The suffix is required, not added: "a.fvpreset" passes and "a.pdf" is refused before
        // anything is written. The throw joins the other failures in the handler below.
        if (!aux::hasSuffix(path, presetSuffix))
            throw std::invalid_argument("Invalid file name");
        AppController::instance().savePreset(path);
        return true;
    } catch (const std::exception& failure) {
        reportFrom("bool declarative::QMLController::exportPreset(QString)",
                   QCoreApplication::translate("Main Window", "Error exporting to file '%1'").arg(path), failure.what(),
                   alert);
        return false;
    }
}

void QMLController::revealPathInBrowser(const QString& path)
{
    // Without a window there is nothing to say a failure over.
    const MainWindow* mainWindow = window();
    if (mainWindow && mainWindow->qmlWidget())
        mainWindow->qmlWidget()->qmlUserInterface()->reveal(path);
    else
        QmlUserInterface::revealFile(path);
}

QVariantList QMLController::mru() const
{
    const toolbox::qt::mru::PathsToConvenientNames recent(aux::recentFiles(Settings::instance()));
    QVariantList entries;
    // Names and paths are matched by position; value(i) gives an empty name instead of reading
    // past the end if there are fewer names.
    for (int i = 0; i < recent.paths().size(); ++i)
        entries.append(QVariantMap{{QStringLiteral("name"), recent.names().value(i)},
                                   {QStringLiteral("path"), recent.paths()[i]}});
    return entries;
}

void QMLController::presetReset()
{
    AppController::instance().resetDocument();
}

void QMLController::presetLoad(const QString& name)
{
    // Takes a preset's name, unlike loadFile(), and looks its path up first.
    AppController::instance().loadPreset(PresetsManager::instance().presetPath(name));
}

} // namespace declarative
