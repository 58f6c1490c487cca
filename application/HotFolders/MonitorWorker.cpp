#include "application/HotFolders/MonitorWorker.h"

#include "application/HotFolders/AbandonedSources.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/Jobs/JobRecipe.h"
#include "application/Steps/Worker.h"
#include "toolbox/logger/log.h"

#include <QDateTime>

#include <algorithm>
#include <stdexcept>

// A step of a folder, a job's look or run or a folder's sweep, that does not
// answer.
struct MonitorWorker::SetAside
{
    QString folderName;
    // Null for a sweep.
    HotFolderJobPtr job;
    StepPtr step;
    // The job's run, not its look.
    bool isRun = false;
};

MonitorWorker::MonitorWorker(const MonitorTiming& timing, QObject* receiver, Reports reports)
    : m_timing(timing)
    , m_reports(std::move(reports))
    , m_worker(std::make_shared<Worker>(receiver))
{
}

MonitorWorker::~MonitorWorker() = default;

void MonitorWorker::begin(const std::vector<HotFolder::Settings>& sweeps)
{
    m_worker->start([self = shared_from_this(), sweeps] { self->loop(sweeps); }, m_reports.ended);
}

void MonitorWorker::enqueue(HotFolderJobPtr job)
{
    m_queue.add(std::move(job));
}

void MonitorWorker::clearQueue()
{
    m_queue.clear();
}

void MonitorWorker::requestStop()
{
    m_worker->requestStop();
}

bool MonitorWorker::stopRequested() const
{
    return m_worker->stopRequested();
}

bool MonitorWorker::running() const
{
    return m_worker->running();
}

bool MonitorWorker::waitForEnd(std::chrono::milliseconds limit)
{
    return m_worker->waitForEnd(limit);
}

void MonitorWorker::forgetReceiver()
{
    m_worker->forgetReceiver();
}

void MonitorWorker::reportAnswering(const QString& folderName, bool answering)
{
    m_worker->report([report = m_reports.folderAnswering, folderName, answering] { report(folderName, answering); });
}

void MonitorWorker::loop(const std::vector<HotFolder::Settings>& sweeps)
{
    sweep(sweeps);
    while (m_worker->pause(m_timing.pause)) {
        if (!takeUpAnswered())
            runDueJob();
    }
    // The steps set aside are released as the worker ends: a run among them
    // starts no child, and its job ends here.
    for (const SetAside& aside : m_setAside) {
        if (aside.isRun)
            aside.job->failStopped();
    }
    m_setAside.clear();
}

void MonitorWorker::sweep(const std::vector<HotFolder::Settings>& folders)
{
    // What the jobs of a killed program left in the folders is taken care of
    // before the first job: the sources it was removing come back after the
    // first listings, as new files, and what it was writing goes.
    for (const HotFolder::Settings& folder : folders) {
        if (m_worker->stopRequested())
            return;
        try {
            awaitStep(folder.name, nullptr, hand<SweepHotFolder>({folder}).step(), false);
        } catch (const std::runtime_error& failure) {
            toolbox::logger::error() << "Hot folder '" << folder.name << "': " << failure.what();
        }
    }
}

bool MonitorWorker::takeUpAnswered()
{
    for (auto aside = m_setAside.begin(); aside != m_setAside.end();) {
        if (!aside->step->answered()) {
            ++aside;
            continue;
        }
        const SetAside answered = std::move(*aside);
        aside = m_setAside.erase(aside);
        if (!folderSetAside(answered.folderName))
            reportAnswering(answered.folderName, true);
        if (answered.step->ended()) {
            m_worker->letGo(answered.step);
            if (answered.isRun)
                finish(answered.job, *answered.step);
            continue;
        }
        // Its child waits for its turn, which is this pass.
        answered.step->takeUp();
        if (awaitStep(answered.folderName, answered.job, answered.step, answered.isRun))
            finish(answered.job, *answered.step);
        return true;
    }
    return false;
}

bool MonitorWorker::folderSetAside(const QString& folderName) const
{
    return std::any_of(m_setAside.begin(), m_setAside.end(),
                       [&folderName](const SetAside& aside) { return aside.folderName == folderName; });
}

bool MonitorWorker::awaitStep(const QString& folderName, const HotFolderJobPtr& job, const StepPtr& step, bool isRun)
{
    m_worker->hold(step);
    if (step->await(m_timing.notAnswering) == Step::Wait::Ended) {
        m_worker->letGo(step);
        return true;
    }
    if (!folderSetAside(folderName))
        reportAnswering(folderName, false);
    m_setAside.push_back({folderName, job, step, isRun});
    return false;
}

void MonitorWorker::runDueJob()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const HotFolderJobPtr& job : m_queue.due(now)) {
        // The jobs of a folder whose share does not answer wait for it.
        if (m_worker->stopRequested() || folderSetAside(job->hotFolderName()))
            continue;
        // Reading the source's end takes a while, and may wait on its share. A
        // source still being written holds back no job behind it.
        std::optional<HandedStep<LookAtSource>> look;
        try {
            look = job->handLook(now, m_timing);
        } catch (const std::runtime_error& failure) {
            m_queue.remove(job);
            job->failWithoutHelper(QString::fromLocal8Bit(failure.what()));
            continue;
        }
        if (!awaitStep(job->hotFolderName(), job, look->step(), false) || !HotFolderJob::mayRun(*look))
            continue;
        return run(job);
    }
}

void MonitorWorker::run(const HotFolderJobPtr& job)
{
    m_queue.remove(job);
    try {
        // Its child holds the step until it ends or a stop ends it.
        const StepPtr run = job->handRun().step();
        if (awaitStep(job->hotFolderName(), job, run, true))
            finish(job, *run);
    } catch (const std::runtime_error& failure) {
        job->failWithoutHelper(QString::fromLocal8Bit(failure.what()));
    }
}

void MonitorWorker::finish(const HotFolderJobPtr& job, const Step& run)
{
    // First again, as it was when it ran.
    if (job->takeStepEnd(run, !m_worker->stopRequested()))
        m_queue.putFirst(job);
}
