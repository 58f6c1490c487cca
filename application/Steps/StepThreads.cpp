#include "application/Steps/StepThreads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

struct StepThreads::State
{
    State(int size, std::chrono::milliseconds stuckAfter)
        : size(size)
        , stuckAfter(stuckAfter)
    {
    }

    // The next three with the lock held.
    int stuck(Clock::time_point now) const
    {
        return int(std::distance(busySince.begin(), busySince.lower_bound(now - stuckAfter + Clock::duration(1))));
    }
    // The threads, and one more for each task that waits with no thread
    // free while fewer than `size` threads still answer.
    void balance(const std::shared_ptr<State>& self);
    void startThread(const std::shared_ptr<State>& self);

    static void serve(const std::shared_ptr<State>& self);

    const int size;
    const std::chrono::milliseconds stuckAfter;
    std::mutex lock;
    std::condition_variable work;
    std::deque<std::function<void()>> tasks;
    int threads = 0;
    int idle = 0;
    // When each busy thread began its task.
    std::multiset<Clock::time_point> busySince;
    bool closing = false;
};

void StepThreads::State::balance(const std::shared_ptr<State>& self)
{
    if (closing)
        return;
    const Clock::time_point now = Clock::now();
    // All of them at once: a burst of listings later makes none.
    while (threads < size || (tasks.size() > size_t(idle) && threads - stuck(now) < size))
        startThread(self);
}

void StepThreads::State::startThread(const std::shared_ptr<State>& self)
{
    std::thread([self] { serve(self); }).detach();
    ++threads;
    // Counted as waiting from now: the tasks that made it are its own.
    ++idle;
}

void StepThreads::State::serve(const std::shared_ptr<State>& self)
{
    std::unique_lock<std::mutex> hold(self->lock);
    for (;;) {
        self->work.wait(hold, [&self] { return self->closing || !self->tasks.empty(); });
        --self->idle;
        if (self->closing) {
            --self->threads;
            return;
        }
        std::function<void()> task = std::move(self->tasks.front());
        self->tasks.pop_front();
        const auto since = self->busySince.insert(Clock::now());
        hold.unlock();
        task();
        task = nullptr;
        hold.lock();
        self->busySince.erase(since);
        // Back from a step that took long: another may have its place.
        if (self->threads - self->stuck(Clock::now()) > self->size) {
            --self->threads;
            return;
        }
        ++self->idle;
    }
}

StepThreads::StepThreads(int size, std::chrono::milliseconds stuckAfter)
    : m_state(std::make_shared<State>(size, stuckAfter))
{
}

StepThreads::~StepThreads()
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->closing = true;
    m_state->tasks.clear();
    m_state->work.notify_all();
}

StepThreads& StepThreads::shared()
{
    // Never destroyed: a step may still be out as the helper ends.
    static StepThreads* const threads = new StepThreads(4, std::chrono::seconds(1));
    return *threads;
}

void StepThreads::nudge()
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    try {
        m_state->balance(m_state);
    } catch (const std::system_error&) {
        // The next task asked for tries again.
    }
}

void StepThreads::run(std::function<void()> task)
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->tasks.push_back(std::move(task));
    try {
        m_state->balance(m_state);
    } catch (...) {
        m_state->tasks.pop_back();
        throw;
    }
    m_state->work.notify_one();
}
