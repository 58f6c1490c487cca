#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A few threads that list the watched folders of every monitor, in the order
// asked. A listing may wait for ever on a file system that does not answer,
// and a thread caught so can be neither ended nor waited for: one that has
// listed for longer than `stuckAfter` no longer counts, another takes its
// place when work waits as a task is asked for or a nudge comes, and it ends
// once its listing comes back. No thread is made while the threads answer.
class ListingThreads
{
public:
    ListingThreads(int size, std::chrono::milliseconds stuckAfter);
    // The tasks not begun are dropped; the threads end once their task has.
    ~ListingThreads();

    ListingThreads(const ListingThreads&) = delete;
    ListingThreads& operator=(const ListingThreads&) = delete;

    // The threads every monitor lists on.
    static ListingThreads& shared();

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
