#pragma once

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QueuedCalls;
class StepConnection;

// One step handed to the steps helper (StepHelper), as its owner sees it.
// Every wait on it follows one deadline rule: a step that asks its files
// something for longer than the limit does not answer; the time its child
// runs does not count. A step that does not answer is set aside: its child
// starts only once it is taken up. A stopped step first asks whether its
// helper answers at all: one that does not within helperAnswerLimit is given
// up (StepConnection::giveUp), and the step ends with it. It holds only a weak
// reference to its helper: a helper that ends ends every step, with no
// result.
class Step
{
public:
    struct Handlers
    {
        // Each report as the step sends it, in order, on the thread that
        // reads the helper: what the owner keeps of it is taken at once.
        std::function<void(const QByteArray& report)> report;
        // The end, with the result (nothing when the step had none), queued
        // to the receiver's thread, which hands the step.
        QObject* receiver = nullptr;
        std::function<void(const std::optional<QByteArray>& result)> ended;
    };

    enum class Wait {
        Ended,
        // It asked its files for longer than the limit: set aside.
        NotAnswering,
    };

    // How the step ended.
    enum class End {
        // It has not.
        Running,
        // With its result.
        Result,
        // Without one: the helper could not run it.
        NoResult,
        // Its helper ended first, or could not be reached.
        HelperEnded,
        // Its helper did not answer, and was given up.
        HelperGivenUp,
    };

    // How long a helper may take to answer whether it runs at all: it
    // answers at once, as it reads, unless it is stopped or dying.
    static constexpr std::chrono::milliseconds helperAnswerLimit{1000};

    Step(std::weak_ptr<StepConnection> connection, quint64 id, Handlers handlers);
    // Stops the step when it still runs, as release does.
    ~Step();

    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    quint64 id() const { return m_id; }

    // Until the step has ended or has asked its files something for longer
    // than the limit.
    Wait await(std::chrono::milliseconds limit);
    // Until the step has ended, for no longer than the deadline; false then.
    bool awaitEnd(std::chrono::milliseconds limit);
    // The same for a stopped step, after its helper was asked whether it
    // answers at all, and given up where it did not, which ends the step.
    bool awaitStopped(std::chrono::milliseconds limit);

    // Of a step set aside: whether it has come back, to a child that does not
    // wait on its files or to its end.
    bool answered() const;
    bool ended() const;
    End ending() const;
    // The step's result once it has ended with one.
    std::optional<QByteArray> result() const;
    // Lets a step set aside start its child; await it then.
    void takeUp();
    // Asks the step to end: its child is ended, or never starts; its reports
    // go on until its end.
    void stop();
    // Stops the step and calls no handler from now on; waits for one under
    // way, so call it without holding what the handlers take.
    void release();
    // Calls `call` on another thread once the step's helper has gone, at once
    // when it has already; nothing when the step has no helper.
    void whenHelperGone(std::function<void()> call) const;

private:
    friend class StepConnection;

    using Clock = std::chrono::steady_clock;

    // From the thread that reads the helper.
    void deliverReport(const QByteArray& report);
    void childStarts();
    void childWaits(bool waiting);
    void childEnded();
    void endWith(std::optional<QByteArray> result);
    // From whoever ends the helper's steps.
    void endWithHelper(End end);
    void finish(End end, std::optional<QByteArray> result);
    // Whether the step may start its child now; with the lock held.
    void answerChild();
    // Of a stopped step, with the lock held, which it lets go meanwhile: asks
    // whether its helper answers at all, waits until the answer is due, and
    // gives up a helper that has not answered by then, which ends the step;
    // true when it did any of these, and the step is to be looked at again.
    bool askHelper(std::unique_lock<std::mutex>& hold);

    const std::weak_ptr<StepConnection> m_connection;
    const quint64 m_id;
    Handlers m_handlers;
    // The receiver's, for its end.
    QueuedCalls* const m_receiverCalls;

    // Held while a handler runs, and by release.
    std::mutex m_calling;
    bool m_released = false;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    End m_end = End::Running;
    // Since when the step asks its files something; none while its child runs.
    std::optional<Clock::time_point> m_askingSince{Clock::now()};
    // It asked to start its child, which waits for the answer.
    bool m_childAsked = false;
    bool m_atChild = false;
    // Its child waits on its files: that time counts as the step's asking.
    bool m_childWaiting = false;
    bool m_setAside = false;
    bool m_stopSent = false;
    // Once stopped and awaited: whether its helper answers at all, and since when.
    bool m_helperAsked = false;
    std::shared_ptr<Step> m_helperProbe;
    Clock::time_point m_probedAt;
    std::optional<QByteArray> m_result;
};

using StepPtr = std::shared_ptr<Step>;
