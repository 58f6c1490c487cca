/*
 * Runs a task once on the global thread pool while other threads watch its state. start() queues
 * run(), which executes the task, turns an escaping exception into a failed result, stores the
 * result and emits finished. The mutex guards title, result and task; progress and flags are
 * atomic. Canceling sets a flag and interrupts nothing, so the task has to poll it.
 */
#include "toolbox/qt/ui/LongOperation.h"

#include "toolbox/error/event.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>

namespace toolbox::qt::ui {

namespace {

// The steady clock never jumps when the system time is adjusted, so differences between two
// readings are true durations.
qint64 steadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A task must not end the process: whatever escapes it becomes a failed result.
OperationResultPtr failedResult(const std::string& text, const error::caller& where)
{
    error::report(text, text, where, error::event::warning);
    const QString message = QString::fromStdString(text);
    return std::make_shared<OperationResult>(1, message, message);
}

} // namespace

LongOperation::LongOperation(task_t task, const QString& title, bool continuous)
    : m_title(title)
    , m_task(std::move(task))
    , m_continuous(continuous)
{
}

LongOperation::~LongOperation()
{
    if (isRunning())
        markCanceled();
    // Also when a result is present: the pool thread may still be announcing it.
    m_future.waitForFinished();
    // The pool thread is done with this object by now, so receivers meet no concurrent change from
    // the task.
    emit destroying();
}

void LongOperation::start()
{
    // The exchange lets exactly one caller through, even when two threads call at once.
    if (m_started.exchange(true))
        return;
    m_future = QtConcurrent::run([this] { run(); });
}

void LongOperation::run()
{
    // Also when the task runs in place on a thread inside other work, which is
    // the thread's again once this ends.
    const ThreadWork work([this] { return canceled(); });
    // Taken when the task begins, not in start(), so time spent queued for a pool thread does not
    // distort timeToComplete.
    m_startedAtMs = steadyNowMs();
    task_t task;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        task.swap(m_task);
    }
    OperationResultPtr outcome;
    try {
        if (task)
            outcome = task(this);
    } catch (const std::exception& e) {
        outcome = failedResult(e.what(), TOOLBOX_CALLER);
    } catch (...) {
        outcome = failedResult("Unknown failure in a long operation.", TOOLBOX_CALLER);
    }
    // A result the task has already set itself stands, and this one is then dropped, even if it
    // reports an exception.
    setResult(outcome);
    emit finished();
    // The task and everything it captured go here, on the pool thread.
    task = nullptr;
}

bool LongOperation::isFinished() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_result != nullptr;
}

void LongOperation::cancel(bool sync)
{
    if (isFinished())
        return;
    markCanceled();
    // Must not be reached from the task itself, which would wait for its own end.
    if (sync)
        m_future.waitForFinished();
}

void LongOperation::markCanceled()
{
    if (!m_canceled.exchange(true))
        emit canceledChanged();
}

void LongOperation::setTitle(const QString& title)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_result || m_title == title)
            return;
        m_title = title;
    }
    // Sent after the lock is released: a directly connected slot may call title(), which takes the
    // same non-recursive mutex.
    emit titleChanged();
}

void LongOperation::setContinuous(bool continuous)
{
    if (isFinished() || m_continuous.exchange(continuous) == continuous)
        return;
    emit continuousChanged();
}

void LongOperation::setProgress(double progress)
{
    if (isFinished())
        return;
    const double clamped = std::clamp(progress, 0.0, 1.0);
    if (m_progress.exchange(clamped) == clamped)
        return;
    emit progressChanged();
    emit timeToCompleteChanged();
}

void LongOperation::setResult(const OperationResultPtr& result)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_result || !result)
            return;
        m_result = result;
    }
    emit resultChanged();
}

QString LongOperation::title() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_title;
}

double LongOperation::timeToComplete() const
{
    const double progress = m_progress;
    if (progress <= 0.0)
        return -1.0;
    const double elapsed = static_cast<double>(steadyNowMs() - m_startedAtMs);
    // At progress 0.25 after 1000 ms this gives 1000 * (4 - 1) = 3000 ms; at progress 1 it gives
    // 0.
    return elapsed * (1.0 / progress - 1.0);
}

OperationResult* LongOperation::result() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The result is set at most once and kept until destruction, so the plain pointer stays valid
    // as long as the operation lives.
    return m_result.get();
}

} // namespace toolbox::qt::ui
