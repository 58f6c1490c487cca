#pragma once

#include <chrono>
#include <functional>
#include <memory>

// A few threads that list the watched folders of every monitor, in the order
// asked. A listing may wait for ever on a file system that does not answer,
// and a thread caught so can be neither ended nor waited for: one that has
// listed for longer than `stuckAfter` no longer counts, another takes its
// place while work waits, and it ends once its listing comes back. No thread
// is made while the folders are listed as fast as they are asked for.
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

private:
    struct State;
    std::shared_ptr<State> m_state;
};
