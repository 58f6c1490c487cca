#pragma once

#include <functional>
#include <stdexcept>

namespace toolbox::qt::ui {

// Thrown by work that stops waiting because it was given up (its operation was
// canceled, the program is closing): the work is abandoned, it did not fail.
class OperationCanceled : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The work a thread does for someone who may stop wanting it: a long
// operation's task, the preview's renders. Code deep inside it that waits for
// another party asks givenUp() between slices of its wait and, once it is true,
// stops waiting and throws OperationCanceled.
//
// Work nests, as when a future is run in place on a thread that is inside other
// work: the inner work is given up once it or any work around it is. However it
// ends, the work around it is the thread's again.
class ThreadWork
{
public:
    using GivenUp = std::function<bool()>;

    // The thread's work until the scope ends; `givenUp` is asked on this thread.
    explicit ThreadWork(GivenUp givenUp);
    ~ThreadWork();

    ThreadWork(const ThreadWork&) = delete;
    ThreadWork& operator=(const ThreadWork&) = delete;

    // Whether the work on the calling thread is to be given up; false outside any.
    static bool givenUp();

private:
    const GivenUp m_givenUp;
    const ThreadWork* const m_outer;
};

} // namespace toolbox::qt::ui
