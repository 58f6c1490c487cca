#pragma once

#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QDeadlineTimer>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class StepThread;

// The monitor loop of a monitoring run, on a thread of its own: the
// program's end never waits for it without limit, since a job's share may
// never answer. Every pass begins with the pause; at most one job is started
// per pass, one at a time, each on a StepThread, as are the looks at the
// sources and the sweeps at the start. A step that waits on its share for
// longer than timing.notAnswering is set aside: its folder is told as not
// answering, the other folders' jobs go on, and the job is taken up again,
// first, once its share answers.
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
    const std::atomic_bool& stopRequested() const { return m_stopRequested; }
    bool running() const;
    // False when the loop still runs at the deadline.
    bool waitForEnd(const QDeadlineTimer& deadline);
    // The receiver goes: no report reaches it from now.
    void forgetReceiver();

private:
    struct SetAside;

    void loop(const std::vector<HotFolder::Settings>& sweeps);
    void sweep(const std::vector<HotFolder::Settings>& folders);
    // A pause, or less when a stop is asked for; false then.
    bool pause();
    // A job set aside whose share answers again, run on; true when one was.
    bool takeUpAnswered();
    // The first job of the queue that is due, its source ready and its
    // folder answering, run.
    void runDueJob();
    // Waits for the job's step; false, with the job and its steps set aside,
    // when it does not answer.
    bool awaitStep(const HotFolderJobPtr& job, std::unique_ptr<StepThread>& steps);
    bool folderSetAside(const QString& folderName) const;
    void report(std::function<void()> call);

    const MonitorTiming m_timing;
    std::atomic_bool m_stopRequested{false};
    std::unique_ptr<StepThread> m_steps;
    std::vector<SetAside> m_setAside;

    mutable std::mutex m_queueLock;
    std::deque<HotFolderJobPtr> m_queue;

    mutable std::mutex m_endLock;
    std::condition_variable m_ended;
    bool m_running = false;

    // The reports go to the receiver, queued, while it exists.
    std::mutex m_receiverLock;
    QObject* m_receiver;
    const Reports m_reports;
};
