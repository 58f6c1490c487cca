/*
 * Keeps the hot-folder list and steers a monitoring run from start to end. At start the list is
 * saved and checked, a worker is made, the folders begin to watch, and the worker begins last.
 * Each new job a folder reports goes both to the worker's queue and to the job list on view. A run
 * ends in two steps: stop asks the worker to finish, and the worker's ended report then comes back
 * through a queued signal to applyRunning, which clears what is left.
 */
#include "application/HotFolders/HotFoldersController.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/MonitorWorker.h"
#include "application/Jobs/InterfaceObject.h"
#include "application/Jobs/ScriptError.h"
#include "basics/Translate.h"
#include "toolbox/error/event.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <memory>
#include <vector>

// The connection is queued because the worker reports its end by emitting setRunning: applyRunning
// then runs from the event loop of this object's thread, not inside the worker's call.
HotFoldersController::HotFoldersController(MonitorTiming timing)
    : m_timing(timing)
{
    load();
    connect(this, &HotFoldersController::setRunning, this, &HotFoldersController::applyRunning, Qt::QueuedConnection);
}

// The worker is shared and its reports capture this object, so it is told to forget its receiver
// before the members go.
HotFoldersController::~HotFoldersController()
{
    dispose();
    stopWatching();
    if (m_worker)
        m_worker->forgetReceiver();
}

QVariantList HotFoldersController::folders() const
{
    QVariantList list;
    for (const auto& folder : m_folders)
        list.append(QVariant::fromValue(folder.get()));
    return list;
}

void HotFoldersController::dispose()
{
    if (workerRunning()) {
        m_worker->requestStop();
        // A stop ends the child under way at once; what still waits then
        // waits on a share that does not answer.
        m_worker->waitForEnd(m_timing.notAnswering + m_timing.pause);
    }
    save();
}

int HotFoldersController::addHotFolder()
{
    const int index = static_cast<int>(m_folders.size());
    auto folder = makeInterfaceObject<HotFolder>();
    // The number is the list's length after the addition: with two folders present, the new one
    // has index 2 and is named "Hot Folder 3".
    folder->setName(translate("Hot Folders", "Hot Folder %1").arg(index + 1));
    m_folders.push_back(std::move(folder));
    emit foldersChanged();
    return index;
}

// The object is only compared by address; null or an object that is not in the list changes
// nothing and emits nothing.
void HotFoldersController::removeHotFolder(QObject* hf)
{
    const auto found =
        std::find_if(m_folders.begin(), m_folders.end(), [hf](const auto& folder) { return folder.get() == hf; });
    if (found == m_folders.end())
        return;
    m_folders.erase(found);
    emit foldersChanged();
}

void HotFoldersController::start()
{
    if (m_running)
        return;
    // The user's edits are kept even when monitoring cannot start.
    save();
    const QString problem = listProblem();
    if (!problem.isEmpty())
        return raiseScriptError(*this, problem);

    m_jobs.clear();
    std::vector<HotFolder::Settings> enabled;
    for (const auto& folder : m_folders) {
        if (folder->enabled())
            enabled.push_back(folder->settings());
    }
    MonitorWorker::Reports reports;
    reports.ended = [this] { emit setRunning(false, QPrivateSignal()); };
    reports.folderAnswering = [this](const QString& folderName, bool answering) {
        showJobsAnswering(folderName, answering);
    };
    // The worker must exist before the folders start: enqueueJob passes a job to the queue only
    // when there is one.
    m_worker = std::make_shared<MonitorWorker>(m_timing, this, std::move(reports));
    m_running = true;
    emit runningChanged();
    // The folders' first listings wait on one another's file systems for no
    // longer than one of them may.
    const QDeadlineTimer firstListings(m_timing.notAnswering);
    for (const auto& folder : m_folders) {
        // Connected before monitoring starts, so that no job reported during the first listing is
        // missed. A run that ended without stopWatching leaves its connection in place, and
        // UniqueConnection keeps each job from then arriving twice.
        connect(folder.get(), &HotFolder::newJob, this, &HotFoldersController::enqueueJob, Qt::UniqueConnection);
        folder->startMonitoring(m_timing, firstListings);
    }
    // After the first listings: the sources that the sweeps put back are new files.
    try {
        m_worker->begin(enabled);
    } catch (const std::system_error& failure) {
        // Undoes the start: the folders stop first, then applyRunning is called directly and drops
        // the jobs already queued. It acts only because m_running was set before.
        stopWatching();
        applyRunning(false);
        return raiseScriptError(*this, QString::fromLocal8Bit(failure.what()));
    }
}

// The running property stays true after this call, until the worker's end reaches applyRunning. A
// second call meanwhile does nothing.
void HotFoldersController::stop()
{
    if (!workerRunning() || m_worker->stopRequested())
        return;
    m_worker->requestStop();
    stopWatching();
}

// Asking for the state already held does nothing, so an end reported after the run was already
// closed is harmless.
void HotFoldersController::applyRunning(bool r)
{
    if (r == m_running)
        return;
    m_running = r;
    emit runningChanged();
    if (r)
        return;
    // Queued jobs are dropped unrun.
    if (m_worker)
        m_worker->clearQueue();
    m_jobs.clear();
    // A share that did not answer in this run must not leave its folder marked that way for the
    // next.
    for (const auto& folder : m_folders)
        folder->showJobsAnswering(true);
}

void HotFoldersController::enqueueJob(HotFolderJobPtr job)
{
    if (m_worker)
        m_worker->enqueue(job);
    // The queue above took its own shared pointer, so the job can be moved into the list here.
    m_jobs.append(std::move(job));
}

void HotFoldersController::load()
{
    m_folders = m_listFile.read();
    emit foldersChanged();
}

// A failed write is reported to the user but not to the caller, so start and dispose go on after
// it.
void HotFoldersController::save()
{
    const QString problem = m_listFile.write(m_folders);
    if (!problem.isEmpty()) {
        const std::string message =
            translate("Hot Folders", "The hot-folder list was not saved: %1").arg(problem).toStdString();
        toolbox::error::report(message, problem.toStdString(), TOOLBOX_CALLER, toolbox::error::event::show);
    }
}

// The checks that need no file system come first; foldersProblem may wait for as long as
// notAnswering.
QString HotFoldersController::listProblem() const
{
    if (m_folders.empty())
        return translate("Hot Folders", "No hot folders defined, nothing to monitor");
    if (std::none_of(m_folders.begin(), m_folders.end(), [](const auto& folder) { return folder->enabled(); }))
        return translate("Hot Folders", "No hot folder is enabled, nothing to monitor");
    return foldersProblem();
}

bool HotFoldersController::workerRunning() const
{
    return m_worker && m_worker->running();
}

void HotFoldersController::showJobsAnswering(const QString& folderName, bool answering)
{
    // Folders are matched by name, so those that share a name are told together.
    for (const auto& folder : m_folders) {
        if (folder->name() == folderName)
            folder->showJobsAnswering(answering);
    }
}

void HotFoldersController::stopWatching()
{
    for (const auto& folder : m_folders) {
        // Disconnected before the monitor stops, so that nothing it still reports becomes a job.
        disconnect(folder.get(), &HotFolder::newJob, this, &HotFoldersController::enqueueJob);
        if (folder->enabled())
            folder->stopMonitoring();
    }
}
