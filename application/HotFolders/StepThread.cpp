/*
 * Runs steps one at a time on a detached thread while another thread waits for them up to a limit.
 * Both sides share a State under one mutex and one condition variable: hand stores a step, serve
 * runs it unlocked, and the step calls childStarts and childEnded, which stop and restart the
 * clock that await measures. A step set aside is held in childStarts until takeUp or the
 * destructor releases it.
 */
#include "application/HotFolders/StepThread.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

struct StepThread::State : StepPace
{
    void childStarts() override
    {
        std::unique_lock<std::mutex> hold(lock);
        // Set before the wait, so that answered() is already true while a step set aside is held
        // here.
        atChild = true;
        changed.notify_all();
        changed.wait(hold, [this] { return !setAside || closing; });
        askingSince.reset();
    }

    void childEnded() override
    {
        const std::lock_guard<std::mutex> hold(lock);
        atChild = false;
        askingSince = Clock::now();
        changed.notify_all();
    }

    void serve()
    {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            changed.wait(hold, [this] { return closing || step; });
            if (!step)
                return;
            const std::function<void(StepPace&)> run = std::move(step);
            // A moved-from std::function has unspecified content; left non-empty, it would pass
            // for a new step in the next wait.
            step = nullptr;
            hold.unlock();
            run(*this);
            hold.lock();
            running = false;
            changed.notify_all();
        }
    }

    mutable std::mutex lock;
    std::condition_variable changed;
    std::function<void(StepPace&)> step;
    bool running = false;
    // Since when the step asks its share something; none while its child runs.
    std::optional<Clock::time_point> askingSince;
    bool atChild = false;
    bool setAside = false;
    bool closing = false;
};

StepThread::StepThread()
    : m_state(std::make_shared<State>())
{
    // The thread holds the state through its own pointer, so the state outlives this object while
    // a step is still stuck.
    std::thread([state = m_state] { state->serve(); }).detach();
}

StepThread::~StepThread()
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->closing = true;
    m_state->changed.notify_all();
}

void StepThread::hand(std::function<void(StepPace& pace)> step)
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->step = std::move(step);
    // Set here and not in serve, since an await that came before the thread woke would otherwise
    // return Ended.
    m_state->running = true;
    m_state->askingSince = Clock::now();
    m_state->atChild = false;
    m_state->setAside = false;
    m_state->changed.notify_all();
}

StepThread::Wait StepThread::await(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_state->lock);
    while (m_state->running) {
        if (!m_state->askingSince) {
            m_state->changed.wait(hold);
            continue;
        }
        // With a limit of 3 s, a step handed over at 10 s has until 13 s; if its child ends at 60
        // s, it has until 63 s.
        const Clock::time_point deadline = *m_state->askingSince + limit;
        if (Clock::now() >= deadline) {
            m_state->setAside = true;
            return Wait::NotAnswering;
        }
        m_state->changed.wait_until(hold, deadline);
    }
    return Wait::Ended;
}

bool StepThread::answered() const
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->atChild || !m_state->running;
}

bool StepThread::ended() const
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    return !m_state->running;
}

// The clock is cleared here as well as in childStarts: an await that follows before the step's
// thread wakes would still see the old start time, past its limit, and set the step aside again.
void StepThread::takeUp()
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->setAside = false;
    // Its child is about to start.
    if (m_state->atChild)
        m_state->askingSince.reset();
    m_state->changed.notify_all();
}
