#include "application/HotFolders/HotFoldersController.h"

#include "application/Basics/Translate.h"
#include "application/Batch/InterfaceObject.h"
#include "application/Batch/ScriptError.h"
#include "application/Batch/StagedOutput.h"
#include "application/HotFolders/AbandonedSources.h"
#include "application/HotFolders/HotFolderJob.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The check of the folders, on a thread of its own, which may outlive the
// wait for it.
struct FolderChecks
{
    QMutex lock;
    QWaitCondition done;
    bool finished = false;
    QString problem;
    // The folder checked, and the path its check asks its file system about.
    size_t folder = 0;
    QString asking;
};

} // namespace

HotFoldersController::HotFoldersController(MonitorTiming timing)
    : m_timing(timing)
{
    load();
    connect(this, &HotFoldersController::setRunning, this, &HotFoldersController::applyRunning, Qt::QueuedConnection);
}

HotFoldersController::~HotFoldersController()
{
    dispose();
    stopWatching();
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
        m_stopRequested = true;
        m_workerFuture.waitForFinished();
    }
    save();
}

int HotFoldersController::addHotFolder()
{
    const int index = static_cast<int>(m_folders.size());
    auto folder = makeInterfaceObject<HotFolder>();
    folder->setName(translate("Hot Folders", "Hot Folder %1").arg(index + 1));
    m_folders.push_back(std::move(folder));
    emit foldersChanged();
    return index;
}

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

    {
        QMutexLocker lock(&m_queueLock);
        m_queue.clear();
    }
    m_jobs.clear();
    m_running = true;
    m_stopRequested = false;
    emit runningChanged();
    std::vector<HotFolder::Settings> enabled;
    for (const auto& folder : m_folders) {
        if (folder->enabled())
            enabled.push_back(folder->settings());
    }
    // The folders' first listings wait on one another's file systems for no
    // longer than one of them may.
    const QDeadlineTimer firstListings(m_timing.notAnswering);
    for (const auto& folder : m_folders) {
        connect(folder.get(), &HotFolder::newJob, this, &HotFoldersController::enqueueJob, Qt::UniqueConnection);
        folder->startMonitoring(m_timing, firstListings);
    }
    m_workerFuture = QtConcurrent::run(QThreadPool::globalInstance(), [this, enabled] {
        // What the jobs of a killed program left in the folders is taken care
        // of before the first job, away from the interface: the sources it
        // was removing come back after the first listings, as new files, and
        // what it was writing goes.
        for (const HotFolder::Settings& folder : enabled) {
            putBackAbandonedSources(folder);
            StagedOutput::removeAbandoned(folder.targetFolder);
        }
        monitorLoop();
    });
}

void HotFoldersController::stop()
{
    if (!workerRunning() || m_stopRequested)
        return;
    m_stopRequested = true;
    stopWatching();
}

void HotFoldersController::applyRunning(bool r)
{
    if (r == m_running)
        return;
    m_running = r;
    emit runningChanged();
    if (r)
        return;
    // Queued jobs are dropped unrun.
    {
        QMutexLocker lock(&m_queueLock);
        m_queue.clear();
    }
    m_jobs.clear();
}

void HotFoldersController::enqueueJob(HotFolderJobPtr job)
{
    {
        QMutexLocker lock(&m_queueLock);
        m_queue.push_back(job);
    }
    m_jobs.append(std::move(job));
}

void HotFoldersController::load()
{
    m_folders = m_listFile.read();
    emit foldersChanged();
}

void HotFoldersController::save()
{
    m_listFile.write(m_folders);
}

QString HotFoldersController::listProblem() const
{
    if (m_folders.empty())
        return translate("Hot Folders", "No hot folders defined, nothing to monitor");
    if (std::none_of(m_folders.begin(), m_folders.end(), [](const auto& folder) { return folder->enabled(); }))
        return translate("Hot Folders", "No hot folder is enabled, nothing to monitor");
    return foldersProblem();
}

QString HotFoldersController::foldersProblem() const
{
    const auto checks = std::make_shared<FolderChecks>();
    std::vector<HotFolder::Settings> folders;
    for (const auto& folder : m_folders)
        folders.push_back(folder->settings());
    const auto check = [checks, folders] {
        QString problem;
        for (size_t i = 0; i < folders.size() && problem.isEmpty(); ++i) {
            problem = HotFolder::validate(folders[i], [&checks, i](const QString& path) {
                QMutexLocker lock(&checks->lock);
                checks->folder = i;
                checks->asking = path;
            });
        }
        QMutexLocker lock(&checks->lock);
        checks->problem = problem;
        checks->finished = true;
        checks->done.wakeAll();
    };
    // Not on the global pool, which the program waits for as it ends.
    try {
        std::thread(check).detach();
    } catch (const std::system_error&) {
        check();
    }
    // A folder on a share that does not answer holds its check for ever.
    const QDeadlineTimer deadline(m_timing.notAnswering);
    QMutexLocker lock(&checks->lock);
    while (!checks->finished && checks->done.wait(&checks->lock, deadline)) { }
    if (!checks->finished)
        return HotFolder::validationError(folders[checks->folder],
                                          translate("Hot Folders", "'%1' does not answer").arg(checks->asking));
    return checks->problem;
}

bool HotFoldersController::workerRunning() const
{
    return m_workerFuture.isRunning();
}

void HotFoldersController::monitorLoop()
{
    while (!m_stopRequested) {
        QThread::msleep(static_cast<unsigned long>(m_timing.pause.count()));
        if (m_stopRequested)
            break;
        // Held while it runs; its child blocks this thread until it ends or a
        // stop ends it.
        if (const HotFolderJobPtr job = takeDueJob())
            job->run(&m_stopRequested);
    }
    emit setRunning(false, QPrivateSignal());
}

HotFolderJobPtr HotFoldersController::takeDueJob()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<HotFolderJobPtr> due;
    {
        QMutexLocker lock(&m_queueLock);
        // A job whose folder's delay has not passed holds back the jobs behind it.
        for (const auto& job : m_queue) {
            if (job->due() > now)
                break;
            due.push_back(job);
        }
    }
    // Without the lock: reading the sources' ends takes a while. A source
    // still being written holds back no job behind it.
    const auto ready = std::find_if(
        due.begin(), due.end(), [this, &now](const HotFolderJobPtr& job) { return job->sourceReady(now, m_timing); });
    if (ready == due.end())
        return nullptr;
    QMutexLocker lock(&m_queueLock);
    // Only this worker takes jobs, and the queue is emptied only while it is
    // not running: the job is still queued.
    m_queue.erase(std::find(m_queue.begin(), m_queue.end(), *ready));
    return *ready;
}

void HotFoldersController::stopWatching()
{
    for (const auto& folder : m_folders) {
        disconnect(folder.get(), &HotFolder::newJob, this, &HotFoldersController::enqueueJob);
        if (folder->enabled())
            folder->stopMonitoring();
    }
}
