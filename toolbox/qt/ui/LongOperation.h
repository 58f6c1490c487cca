#pragma once

#include "toolbox/qt/ui/OperationResult.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace toolbox::qt::ui {

// A background task on the global thread pool that the interface can start,
// watch and cancel. It counts as finished once a result is present.
//
// The task runs on a pool thread: it may call setProgress, setContinuous,
// setTitle and setResult, polls canceled() and returns its result. The task is
// the thread's work (ThreadWork), given up once the operation is canceled: code
// deep inside it that waits for another party stops waiting then.
class LongOperation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool continuous READ continuous NOTIFY continuousChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(double timeToComplete READ timeToComplete NOTIFY timeToCompleteChanged)
    Q_PROPERTY(bool canceled READ canceled NOTIFY canceledChanged)
    Q_PROPERTY(toolbox::qt::ui::OperationResult* result READ result NOTIFY resultChanged)

public:
    using task_t = std::function<OperationResultPtr(LongOperation* operation)>;

    LongOperation(task_t task, const QString& title, bool continuous);
    // Cancels a running task and waits for it to end.
    ~LongOperation() override;

    // Runs the task once; later calls do nothing.
    Q_INVOKABLE void start();
    Q_INVOKABLE bool isStarted() const { return m_started; }
    Q_INVOKABLE bool isFinished() const;
    Q_INVOKABLE bool isRunning() const { return isStarted() && !isFinished(); }
    // Asks the task to stop; with sync, waits until it has ended.
    Q_INVOKABLE void cancel(bool sync = false);

    void setTitle(const QString& title);
    void setContinuous(bool continuous);
    // Clamped to [0, 1].
    void setProgress(double progress);
    // The first result set wins.
    void setResult(const OperationResultPtr& result);

    QString title() const;
    bool continuous() const { return m_continuous; }
    double progress() const { return m_progress; }
    // Milliseconds left at the rate so far; -1 before any progress.
    double timeToComplete() const;
    bool canceled() const { return m_canceled; }
    OperationResult* result() const;

signals:
    void titleChanged();
    void continuousChanged();
    void progressChanged();
    void timeToCompleteChanged();
    void canceledChanged();
    void resultChanged();
    void finished();
    void destroying();

private:
    void run();
    void markCanceled();

    // Guards the title, the result and the task, which both threads touch.
    mutable std::mutex m_mutex;
    QString m_title;
    OperationResultPtr m_result;
    task_t m_task;

    std::atomic<bool> m_continuous;
    std::atomic<double> m_progress{0.0};
    std::atomic<qint64> m_startedAtMs{0};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_canceled{false};
    QFuture<void> m_future;
};

} // namespace toolbox::qt::ui
