#include "application/HotFolders/MonitorWorker.h"

#include "application/Batch/StagedOutput.h"
#include "application/HotFolders/AbandonedSources.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/StepThread.h"

#include <QDateTime>
#include <QMetaObject>

#include <algorithm>
#include <system_error>
#include <thread>

// A job, looked at or run, whose step does not answer, with the thread it holds.
struct MonitorWorker::SetAside
{
    HotFolderJobPtr job;
    std::unique_ptr<StepThread> steps;
};

MonitorWorker::MonitorWorker(const MonitorTiming& timing, QObject* receiver, Reports reports)
    : m_timing(timing)
    , m_receiver(receiver)
    , m_reports(std::move(reports))
{
}

MonitorWorker::~MonitorWorker() = default;

void MonitorWorker::begin(const std::vector<HotFolder::Settings>& sweeps)
{
    const std::lock_guard<std::mutex> hold(m_endLock);
    std::thread([self = shared_from_this(), sweeps] { self->loop(sweeps); }).detach();
    m_running = true;
}

void MonitorWorker::enqueue(HotFolderJobPtr job)
{
    const std::lock_guard<std::mutex> hold(m_queueLock);
    m_queue.push_back(std::move(job));
}

void MonitorWorker::clearQueue()
{
    std::deque<HotFolderJobPtr> dropped;
    const std::lock_guard<std::mutex> hold(m_queueLock);
    dropped.swap(m_queue);
}

void MonitorWorker::requestStop()
{
    {
        // Under the lock: a pause between its look at the flag and its wait hears it.
        const std::lock_guard<std::mutex> hold(m_endLock);
        m_stopRequested = true;
    }
    m_ended.notify_all();
}

bool MonitorWorker::running() const
{
    const std::lock_guard<std::mutex> hold(m_endLock);
    return m_running;
}

bool MonitorWorker::waitForEnd(const QDeadlineTimer& deadline)
{
    std::unique_lock<std::mutex> hold(m_endLock);
    return m_ended.wait_for(hold, std::chrono::milliseconds(deadline.remainingTime()), [this] { return !m_running; });
}

void MonitorWorker::forgetReceiver()
{
    const std::lock_guard<std::mutex> hold(m_receiverLock);
    m_receiver = nullptr;
}

void MonitorWorker::report(std::function<void()> call)
{
    const std::lock_guard<std::mutex> hold(m_receiverLock);
    // Queued calls to an object go with it, and it forgets this worker first.
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
}

void MonitorWorker::loop(const std::vector<HotFolder::Settings>& sweeps)
{
    try {
        sweep(sweeps);
        while (pause()) {
            if (!takeUpAnswered())
                runDueJob();
        }
    } catch (const std::system_error&) {
        // No thread for a step to be had: the run ends as a stop ends it.
    }
    {
        const std::lock_guard<std::mutex> hold(m_endLock);
        m_running = false;
    }
    m_ended.notify_all();
    report(m_reports.ended);
}

void MonitorWorker::sweep(const std::vector<HotFolder::Settings>& folders)
{
    // What the jobs of a killed program left in the folders is taken care of
    // before the first job: the sources it was removing come back after the
    // first listings, as new files, and what it was writing goes.
    for (const HotFolder::Settings& folder : folders) {
        if (m_stopRequested)
            return;
        if (!m_steps)
            m_steps = std::make_unique<StepThread>();
        m_steps->hand([folder](StepPace&) {
            putBackAbandonedSources(folder);
            StagedOutput::removeAbandoned(folder.targetFolder);
        });
        if (m_steps->await(m_timing.notAnswering) == StepThread::Wait::NotAnswering) {
            // Its thread is left to it.
            m_steps.reset();
            report([report = m_reports.folderAnswering, name = folder.name] { report(name, false); });
        }
    }
}

bool MonitorWorker::pause()
{
    std::unique_lock<std::mutex> hold(m_endLock);
    return !m_ended.wait_for(hold, m_timing.pause, [this] { return bool(m_stopRequested); });
}

bool MonitorWorker::takeUpAnswered()
{
    for (auto aside = m_setAside.begin(); aside != m_setAside.end(); ++aside) {
        if (!aside->steps->answered())
            continue;
        SetAside answered = std::move(*aside);
        m_setAside.erase(aside);
        report([report = m_reports.folderAnswering, name = answered.job->hotFolderName()] { report(name, true); });
        if (answered.steps->ended())
            return false;
        // Its child waits for its turn, which is this pass.
        answered.steps->takeUp();
        awaitStep(answered.job, answered.steps);
        return true;
    }
    return false;
}

bool MonitorWorker::folderSetAside(const QString& folderName) const
{
    return std::any_of(m_setAside.begin(), m_setAside.end(),
                       [&folderName](const SetAside& aside) { return aside.job->hotFolderName() == folderName; });
}

bool MonitorWorker::awaitStep(const HotFolderJobPtr& job, std::unique_ptr<StepThread>& steps)
{
    if (steps->await(m_timing.notAnswering) == StepThread::Wait::Ended)
        return true;
    report([report = m_reports.folderAnswering, name = job->hotFolderName()] { report(name, false); });
    m_setAside.push_back({job, std::move(steps)});
    return false;
}

void MonitorWorker::runDueJob()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<HotFolderJobPtr> due;
    {
        const std::lock_guard<std::mutex> hold(m_queueLock);
        // A job whose folder's delay has not passed holds back the jobs behind it.
        for (const HotFolderJobPtr& job : m_queue) {
            if (job->due() > now)
                break;
            due.push_back(job);
        }
    }
    for (const HotFolderJobPtr& job : due) {
        // The jobs of a folder whose share does not answer wait for it.
        if (m_stopRequested || folderSetAside(job->hotFolderName()))
            continue;
        if (!m_steps)
            m_steps = std::make_unique<StepThread>();
        // Reading the source's end takes a while, and may wait on its share. A
        // source still being written holds back no job behind it.
        const auto ready = std::make_shared<std::atomic_bool>(false);
        m_steps->hand([job, ready, now, timing = m_timing](StepPace&) { *ready = job->sourceReady(now, timing); });
        if (!awaitStep(job, m_steps))
            continue;
        if (!*ready)
            continue;
        {
            // Only this worker takes jobs, and the queue is emptied only
            // while it is not running: the job is still queued.
            const std::lock_guard<std::mutex> hold(m_queueLock);
            const auto queued = std::find(m_queue.begin(), m_queue.end(), job);
            if (queued != m_queue.end())
                m_queue.erase(queued);
        }
        // Held while it runs; its child blocks the step until it ends or a
        // stop ends it.
        m_steps->hand([job, self = shared_from_this()](StepPace& pace) { job->run(&self->m_stopRequested, &pace); });
        awaitStep(job, m_steps);
        return;
    }
}
