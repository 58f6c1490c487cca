/*
 * Writes a folder list to the list file, makes a controller and hands it to a script engine as the
 * global hotFolders. Tests then drive it by script through evaluate(), or read the controller's
 * folders and jobs directly. Nothing is monitored until start() is called.
 */
#include "tests/application/HotFolders/ScriptedHotFolders.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderListFile.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace folvane::test {
namespace {

HotFoldersController* controllerOf(const HotFolderList& folders, const MonitorTiming& timing)
{
    // Written before the controller is made, so that the list is already in the file when its
    // constructor runs.
    HotFolderListFile().write(folders);
    return new HotFoldersController(timing);
}

} // namespace

ScriptedHotFolders::ScriptedHotFolders(const HotFolderList& folders, const MonitorTiming& timing)
    : controller(controllerOf(folders, timing))
{
    // The engine takes ownership of an object without a parent, so the controller is destroyed
    // with m_engine and must not be deleted elsewhere.
    m_engine.globalObject().setProperty("hotFolders", m_engine.newQObject(controller));
}

bool ScriptedHotFolders::start()
{
    // The spies exist before monitoring starts, so a listing reported during start() is counted
    // too. They are held by pointer because a QObject can be neither copied nor moved.
    std::vector<std::unique_ptr<QSignalSpy>> listings;
    for (const QVariant& folder : controller->folders()) {
        if (folder.value<HotFolder*>()->enabled())
            listings.push_back(std::make_unique<QSignalSpy>(folder.value<HotFolder*>(), &HotFolder::scanned));
    }
    controller->start();
    // A controller that is not running fails at once, without the wait of up to 30 s. With no
    // enabled folder the list of spies is empty, and the condition holds immediately.
    return controller->running() && QTest::qWaitFor(
                                        [&listings] {
                                            return std::all_of(listings.begin(), listings.end(),
                                                               [](const auto& spy) { return !spy->isEmpty(); });
                                        },
                                        30000);
}

QString ScriptedHotFolders::evaluate(const QString& script)
{
    const QJSValue result = m_engine.evaluate(script);
    return result.isError() ? "error: " + result.property("message").toString() : result.toString();
}

HotFolder& ScriptedHotFolders::folder(int index) const
{
    // The index must be within the controller's list; it is not checked here.
    return *controller->folders().at(index).value<HotFolder*>();
}

QStringList ScriptedHotFolders::folderNames() const
{
    QStringList names;
    for (const QVariant& folder : controller->folders())
        names.append(folder.value<HotFolder*>()->name());
    return names;
}

QList<HotFolderJob*> ScriptedHotFolders::jobs() const
{
    QList<HotFolderJob*> list;
    for (int row = 0; row < controller->jobs()->count(); ++row)
        list.append(controller->jobs()->job(row));
    return list;
}

QStringList ScriptedHotFolders::jobSources() const
{
    QStringList list;
    for (const HotFolderJob* job : jobs())
        list.append(QFileInfo(job->source()).fileName());
    return list;
}

QList<int> ScriptedHotFolders::statuses() const
{
    QList<int> list;
    for (const HotFolderJob* job : jobs())
        list.append(job->status());
    return list;
}

} // namespace folvane::test
