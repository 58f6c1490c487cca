/*
 * Runs a caller's loop on a detached thread, whose shared pointer keeps the worker alive until the
 * loop and its clean-up are done. One lock guards the running flag and the held steps, and one
 * condition variable wakes both a paused loop and whoever waits for its end. Reports take a
 * separate lock, around the receiver's call queue.
 */
#include "application/Steps/Worker.h"

#include "application/Steps/QueuedCalls.h"

#include <algorithm>
#include <thread>

Worker::Worker(QObject* receiver)
    : m_receiverCalls(QueuedCalls::of(receiver))
{
}

Worker::~Worker() = default;

void Worker::start(std::function<void()> loop, std::function<void()> ended)
{
    // Held until m_running is set: end() needs the same lock, so a loop that returns at once
    // cannot clear the flag first.
    const std::lock_guard<std::mutex> hold(m_lock);
    std::thread([self = shared_from_this(), loop = std::move(loop), ended = std::move(ended)]() mutable {
        loop();
        self->end(std::move(ended));
    }).detach();
    m_running = true;
}

void Worker::requestStop()
{
    std::vector<StepPtr> held;
    {
        // Under the lock: a pause between its look at the flag and its wait hears it.
        const std::lock_guard<std::mutex> hold(m_lock);
        m_stopRequested = true;
        held = m_held;
    }
    m_changed.notify_all();
    for (const StepPtr& step : held)
        step->stop();
}

bool Worker::pause(std::chrono::milliseconds time)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return !m_changed.wait_for(hold, time, [this] { return bool(m_stopRequested); });
}

bool Worker::running() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_running;
}

bool Worker::waitForEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, limit, [this] { return !m_running; });
}

void Worker::report(std::function<void()> call)
{
    const std::lock_guard<std::mutex> hold(m_receiverLock);
    // Queued calls to an object go with it, and it forgets this worker first.
    if (m_receiverCalls)
        m_receiverCalls->post(std::move(call));
}

void Worker::forgetReceiver()
{
    // Waits out a report being posted, so none uses the queue after this returns.
    const std::lock_guard<std::mutex> hold(m_receiverLock);
    m_receiverCalls = nullptr;
}

void Worker::hold(const StepPtr& step)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_held.push_back(step);
        // A step added after requestStop() copied the list would miss its stop, so it gets one
        // below.
        if (!m_stopRequested)
            return;
    }
    step->stop();
}

void Worker::letGo(const StepPtr& step)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_held.erase(std::remove(m_held.begin(), m_held.end(), step), m_held.end());
}

void Worker::end(std::function<void()> ended)
{
    std::vector<StepPtr> held;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        held.swap(m_held);
    }
    for (const StepPtr& step : held)
        step->release();
    {
        // Cleared only after the releases, so waitForEnd() does not return true while they are
        // under way.
        const std::lock_guard<std::mutex> hold(m_lock);
        m_running = false;
    }
    m_changed.notify_all();
    if (ended)
        report(std::move(ended));
}
