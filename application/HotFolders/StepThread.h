#pragma once

#include <chrono>
#include <functional>
#include <memory>

// What a step of the monitor worker tells it as it runs (StepThread). While
// its child runs, a job waits on no share of its own: the child's time limit
// and a stop bound that wait. A step that was set aside waits for the worker
// to take it up again before its child starts, so that one child runs at a
// time.
class StepPace
{
public:
    virtual ~StepPace() = default;
    virtual void childStarts() = 0;
    virtual void childEnded() = 0;
};

// A thread of the monitor worker's own that runs its steps one at a time: a
// look at a job's source, a job, a sweep of a folder. Every call of a step
// may wait on a share that does not answer, beyond even the end of the
// program: the worker waits for a step only while it is not past the limit,
// and then goes on without it. The thread ends once it is let go and its
// step has ended.
class StepThread
{
public:
    // Throws std::system_error when no thread can be had.
    StepThread();
    ~StepThread();

    StepThread(const StepThread&) = delete;
    StepThread& operator=(const StepThread&) = delete;

    // Runs the step on the thread; only while no step is under way.
    void hand(std::function<void(StepPace& pace)> step);

    enum class Wait {
        // The step has ended.
        Ended,
        // The step asked its share for longer than the limit: it is set
        // aside, and its child, if it comes to one, waits for takeUp.
        NotAnswering,
    };
    Wait await(std::chrono::milliseconds limit);

    // Of a step set aside: whether it has come back, to its child or to its
    // end.
    bool answered() const;
    bool ended() const;
    // Lets a step set aside that waits for its child go on; await it then.
    void takeUp();

private:
    struct State;
    std::shared_ptr<State> m_state;
};
