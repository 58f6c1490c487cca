#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A few threads that run the steps helper's steps, in the order asked. A step
// may wait for ever on a file system that does not answer, and a thread
// caught so can be neither ended nor waited for: one that has run its step
// for longer than `stuckAfter` no longer counts, another takes its place when
// work waits as a task is asked for or a nudge comes, and it ends once its
// step comes back. No thread is made while the threads answer.
class StepThreads
{
public:
    StepThreads(int size, std::chrono::milliseconds stuckAfter);
    // The tasks not begun are dropped; the threads end once their task has.
    ~StepThreads();

    StepThreads(const StepThreads&) = delete;
    StepThreads& operator=(const StepThreads&) = delete;

    // The threads of the helper's steps.
    static StepThreads& shared();

    // Runs the task on one of the threads; from any thread. Throws
    // std::system_error when no thread can be had.
    void run(std::function<void()> task);
    // Gives the tasks that wait a thread where those busy count as stuck:
    // for whoever waits too long for a task, when no other is asked for.
    void nudge();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
