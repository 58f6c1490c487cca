#pragma once

#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/JobQueue.h"
#include "application/HotFolders/MonitorTiming.h"
#include "application/Steps/Step.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class Worker;

// The monitor loop of a monitoring run, on a worker of its own (Worker): the
// loop hands every step that may wait on a share, the sweeps at the start,
// the looks at the sources and the jobs, to the steps helper, so that the
// program's end never waits on a share. Every pass begins with the pause; at
// most one job is started per pass, one at a time. A step that waits on its
// share for longer than timing.notAnswering is set aside: its folder is told
// as not answering, the other folders' jobs go on, and the step is taken up
// again, first, once its share answers. A job whose helper ended before it
// did is run again, first, once. A stop stops the steps under way, and a step
// that then does not end in a helper that does not answer either ends with
// its helper given up (Step::await); the run's end releases the steps set
// aside, which start no child, and fails their jobs saying so.
class MonitorWorker : public std::enable_shared_from_this<MonitorWorker>
{
public:
    // What the loop tells the controller, on the interface thread.
    struct Reports
    {
        // The loop has ended.
        std::function<void()> ended;
        // A folder's files, those of a job or of its sweep at the start,
        // answer, or no longer do.
        std::function<void(const QString& folderName, bool answering)> folderAnswering;
    };

    // The reports go to the receiver while it exists.
    MonitorWorker(const MonitorTiming& timing, QObject* receiver, Reports reports);
    ~MonitorWorker();

    // Starts the loop, the folders swept first. Throws std::system_error
    // when no thread can be had.
    void begin(const std::vector<HotFolder::Settings>& sweeps);

    // On the interface thread.
    void enqueue(HotFolderJobPtr job);
    // Drops the jobs not run.
    void clearQueue();
    void requestStop();
    bool stopRequested() const;
    bool running() const;
    // False when the loop still runs after the limit.
    bool waitForEnd(std::chrono::milliseconds limit);
    // The receiver goes: no report reaches it from now.
    void forgetReceiver();

private:
    struct SetAside;

    void loop(const std::vector<HotFolder::Settings>& sweeps);
    void sweep(const std::vector<HotFolder::Settings>& folders);
    // Steps set aside whose share answers again: those ended are let go, and
    // the first that waits to start its child run on; true when one was.
    bool takeUpAnswered();
    // The first job of the queue that is due, its source ready and its
    // folder answering, run.
    void runDueJob();
    // Runs the job, its source ready: it leaves the queue.
    void run(const HotFolderJobPtr& job);
    // Waits for the step, the job's run or not; false, with the step set
    // aside, when it does not answer. The job is null for a sweep.
    bool awaitStep(const QString& folderName, const HotFolderJobPtr& job, const StepPtr& step, bool isRun);
    // Ends a job whose run has ended, or queues it again, first, where it is
    // to run once more (ImpositionJob::takeStepEnd).
    void finish(const HotFolderJobPtr& job, const Step& run);
    bool folderSetAside(const QString& folderName) const;
    void reportAnswering(const QString& folderName, bool answering);

    const MonitorTiming m_timing;
    const Reports m_reports;
    const std::shared_ptr<Worker> m_worker;
    // The loop's own.
    std::vector<SetAside> m_setAside;

    JobQueue m_queue;
};
