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

class StepConnection;

// One step handed to the steps helper (StepHelper), as its owner sees it.
// Every wait on it follows one deadline rule: a step that asks its files
// something for longer than the limit does not answer; the time its child
// runs does not count. A step that does not answer is set aside: its child
// starts only once it is taken up. It holds only a weak reference to its
// helper: a helper that ends ends every step, with no result.
class Step
{
public:
    struct Handlers
    {
        // Each report as the step sends it, in order, on the thread that
        // reads the helper: what the owner keeps of it is taken at once.
        std::function<void(const QByteArray& report)> report;
        // The end, with the result (nothing when the helper ended first),
        // queued to the receiver's thread.
        QObject* receiver = nullptr;
        std::function<void(const std::optional<QByteArray>& result)> ended;
    };

    enum class Wait {
        Ended,
        // It asked its files for longer than the limit: set aside.
        NotAnswering,
    };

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

    // Of a step set aside: whether it has come back, to a child that does not
    // wait on its files or to its end.
    bool answered() const;
    bool ended() const;
    // The step's result once it has ended; nothing while it runs, when it
    // could not run, or when its helper ended first.
    std::optional<QByteArray> result() const;
    // It ended because its helper did, or could not be reached.
    bool helperEnded() const;
    // Lets a step set aside start its child; await it then.
    void takeUp();
    // Asks the step to end: its child is ended, or never starts; its reports
    // go on until its end.
    void stop();
    // Stops the step and calls no handler from now on; waits for one under
    // way, so call it without holding what the handlers take.
    void release();

private:
    friend class StepConnection;

    using Clock = std::chrono::steady_clock;

    // From the thread that reads the helper.
    void deliverReport(const QByteArray& report);
    void childStarts();
    void childWaits(bool waiting);
    void childEnded();
    void end(std::optional<QByteArray> result);
    void endWithHelper();
    void finish(std::optional<QByteArray> result, bool helperEnded);
    // Whether the step may start its child now; with the lock held.
    void answerChild();

    const std::weak_ptr<StepConnection> m_connection;
    const quint64 m_id;
    Handlers m_handlers;

    // Held while a handler runs, and by release.
    std::mutex m_calling;
    bool m_released = false;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_running = true;
    // Since when the step asks its files something; none while its child runs.
    std::optional<Clock::time_point> m_askingSince{Clock::now()};
    // It asked to start its child, which waits for the answer.
    bool m_childAsked = false;
    bool m_atChild = false;
    // Its child waits on its files: that time counts as the step's asking.
    bool m_childWaiting = false;
    bool m_setAside = false;
    bool m_stopSent = false;
    bool m_helperEnded = false;
    std::optional<QByteArray> m_result;
};

using StepPtr = std::shared_ptr<Step>;
