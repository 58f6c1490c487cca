#pragma once

#include "application/Steps/Step.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QueuedCalls;

// A thread of its owner's that runs a loop over steps handed to the steps
// helper (Step), which does whatever may wait on a file system: the loop
// itself never waits on one, so its owner may always wait for its end, within
// a deadline. It reports back through calls queued to its receiver, on the
// receiver's thread, while the receiver exists. Once the loop ends, every
// step it still holds is released with a stop: a step set aside because its
// share did not answer starts no child and leaves no waiter behind.
class Worker : public std::enable_shared_from_this<Worker>
{
public:
    // Made on the receiver's thread.
    explicit Worker(QObject* receiver);
    ~Worker();

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs the loop on a thread of its own; once it has ended and let go of
    // its steps, reports `ended`. Throws std::system_error when no thread can
    // be had.
    void start(std::function<void()> loop, std::function<void()> ended);

    // Stops the steps it holds, and tells the loop.
    void requestStop();
    const std::atomic_bool& stopRequested() const { return m_stopRequested; }
    // Waits for the time, or less when a stop is asked for; false then.
    bool pause(std::chrono::milliseconds time);

    bool running() const;
    // False when the loop still runs after the limit.
    bool waitForEnd(std::chrono::milliseconds limit);

    // Queued to the receiver while it exists.
    void report(std::function<void()> call);
    // The receiver goes: no report reaches it from now.
    void forgetReceiver();

    // The step is the loop's until it ends, or until the loop lets it go; a
    // stop stops it.
    void hold(const StepPtr& step);
    void letGo(const StepPtr& step);

private:
    // The loop has ended.
    void end(std::function<void()> ended);

    std::atomic_bool m_stopRequested{false};

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_running = false;
    std::vector<StepPtr> m_held;

    std::mutex m_receiverLock;
    QueuedCalls* m_receiverCalls;
};
