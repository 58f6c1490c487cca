/*
 * Puts the program into the views that show no open job and takes it out of them again. Each show
 * function first closes the job, whose path is kept in a static string, then drives the scene's
 * items and the view's controller until the view is ready. The leave functions load the remembered
 * path again, so they must run after a show function. A missing item or a wait that runs out ends
 * in std::runtime_error.
 */
#include "tools/screenshots/ModeStates.h"
#include "tools/screenshots/SampleHome.h"
#include "tools/screenshots/StillWindow.h"

#include "tests/UserInterface/Fixture/SceneItems.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/PresetsManager.h"
#include "basics/ProgramPath.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace screenshots {

namespace {

using declarative::QMLController;

QString& jobDocument()
{
    static QString path;
    return path;
}

QQuickItem* sceneItem(const char* objectName)
{
    QQuickItem* found = interface_test::findItem(QString::fromLatin1(objectName));
    if (!found)
        throw std::runtime_error(std::string("the window shows no ") + objectName);
    return found;
}

void waitFor(const std::function<bool()>& condition, const char* what)
{
    if (!QTest::qWaitFor(condition, 60000))
        throw std::runtime_error(std::string("the window does not get to ") + what);
}

// The job's document closed: the root view shows the welcome pages.
void closeTheJob()
{
    // The path is read while the job is still open, because reopenTheJob and copyOfTheJob need it
    // later. A second call without reopening would overwrite it.
    jobDocument() = pdf::Info().documentFilename();
    QMLController::instance().loadFile(QString());
}

// A copy of the job's PDF beside it, in the Documents folder.
QString copyOfTheJob(const QString& name)
{
    const QString copy = QDir(sampleDocuments()).filePath(name);
    // QFile::copy refuses to replace an existing file, and several states ask for the same names.
    QFile::remove(copy);
    if (!QFile::copy(jobDocument(), copy))
        throw std::runtime_error("cannot copy " + jobDocument().toStdString());
    return copy;
}

void setMode(const char* mode, bool on)
{
    sceneItem("content")->setProperty(mode, on);
}

// The fades of the welcome pages are over.
void waitForThePages()
{
    QQuickItem* stack = sceneItem("welcomeStack");
    waitFor([stack] { return !stack->property("busy").toBool(); }, "a still page");
}

// Saves the current settings under the name, then searches the list for it, since callers need the
// preset's path.
QString bookletPreset()
{
    PresetsManager::instance().saveCurrentPreset(QStringLiteral("Booklet"));
    for (QObject* preset : PresetsManager::instance().list()) {
        if (preset->property("name").toString() == QLatin1String("Booklet"))
            return preset->property("path").toString();
    }
    throw std::runtime_error("the preset Booklet was not saved");
}

template <class Controller>
Controller& controllerOf(const char* view, const char* property)
{
    // The cast gives null when the property is missing or holds another type.
    auto* controller = qvariant_cast<Controller*>(sceneItem(view)->property(property));
    if (!controller)
        throw std::runtime_error(std::string("the view ") + view + " has no controller");
    return *controller;
}

} // namespace

void showWelcomePage()
{
    closeTheJob();
    for (const char* name : {"Brochure A5.pdf", "Annual report 2025.pdf"})
        aux::addRecentFile(copyOfTheJob(QString::fromLatin1(name)), Settings::instance());
    aux::addRecentFile(jobDocument(), Settings::instance());
    // The page reads the recent files when it is made.
    QQuickItem* view = sceneItem("view");
    // Closing the job can bring up the page before the files are added, so it is switched off and
    // on to be made anew.
    view->setProperty("active", false);
    view->setProperty("active", true);
    waitForThePages();
}

void showPluginInstaller()
{
    closeTheJob();
    click(sceneItem("welcomeInstaller"));
    waitForThePages();
}

void reopenTheJob()
{
    QMLController::instance().loadFile(jobDocument());
}

void showBatchForm()
{
    closeTheJob();
    bookletPreset();
    setMode("batchMode", true);
    auto& batch = controllerOf<BatchModeController>("batchView", "batchModeController");
    batch.setSourceFiles({copyOfTheJob("Brochure A5.pdf"), copyOfTheJob("Annual report 2025.pdf")});
    batch.setOutputFolder(QDir(sampleDocuments()).filePath("Imposed"));
    // Chosen as a user chooses it: the view keeps the choice until the start.
    QQuickItem* presets = sceneItem("batchPreset");
    // Setting the index from code does not count as a user's choice, so the signal is raised by
    // hand. The preset was saved before, so there is an entry at 0.
    presets->setProperty("currentIndex", 0);
    QMetaObject::invokeMethod(presets, "activated", Q_ARG(int, 0));
}

void showFinishedBatch()
{
    closeTheJob();
    const QString preset = bookletPreset();
    setProgramPath(QStringLiteral(FOLVANE_PROGRAM));
    setStepsHelperProgram(QStringLiteral(FOLVANE_PROGRAM));
    setMode("batchMode", true);
    auto& batch = controllerOf<BatchModeController>("batchView", "batchModeController");
    batch.setSourceFiles({copyOfTheJob("Brochure A5.pdf"), copyOfTheJob("Annual report 2025.pdf")});
    batch.setOutputFolder(QDir(sampleDocuments()).filePath("Imposed"));
    batch.setPresetPath(preset);
    batch.start();
    // The batch goes on after start returns; its jobs are clicked only once it has stopped
    // running. Items count from 0, so job1 is the second file.
    waitFor([&batch] { return !batch.running(); }, "the end of the batch");
    click(sceneItem("job1"));
}

void leaveBatch()
{
    // The controller is reached through the batch view, so the jobs are cleared before the mode is
    // switched off.
    controllerOf<BatchModeController>("batchView", "batchModeController").clearJobs();
    setMode("batchMode", false);
    setProgramPath({});
    reopenTheJob();
}

void showHotFolders()
{
    closeTheJob();
    const QString preset = bookletPreset();
    setMode("hotFolders", true);
    auto& hotFolders = controllerOf<HotFoldersController>("hotFoldersView", "hotFoldersController");
    // The new folder is known only by its index, which finds the object to fill in.
    const int index = hotFolders.addHotFolder();
    auto* folder = qvariant_cast<HotFolder*>(hotFolders.folders().value(index));
    folder->setName(QStringLiteral("Brochures"));
    folder->setPreset(preset);
    folder->setSourceFolder(QDir(sampleDocuments()).filePath("Incoming"));
    folder->setTargetFolder(QDir(sampleDocuments()).filePath("Imposed"));
    folder->setDelaySec(60);
    hotFolders.addHotFolder();
    // This asks findItem directly, because sceneItem would throw at the first check instead of
    // letting the list appear.
    waitFor([] { return interface_test::findItem(QStringLiteral("hotFolder0")) != nullptr; }, "the folder list");
    click(sceneItem("hotFolder0"));
}

void leaveHotFolders()
{
    // The next picture of the view starts from an empty list again.
    auto& hotFolders = controllerOf<HotFoldersController>("hotFoldersView", "hotFoldersController");
    for (const QVariant& folder : hotFolders.folders())
        hotFolders.removeHotFolder(qvariant_cast<QObject*>(folder));
    setMode("hotFolders", false);
    reopenTheJob();
}

} // namespace screenshots
