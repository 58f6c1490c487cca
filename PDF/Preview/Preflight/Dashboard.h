#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

namespace pdf {
class Dispatcher;
}

namespace pdf::preflight {

class Indicator;

// The preflight of the job: owns the checks, keeps their overall status and, in
// the interface modes, runs the due checks in the background. The command-line
// imposition runs them all at once through `validate`.
class Dashboard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> indicators READ indicators CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)

public:
    // The six checks of the preflight, in the order they are shown and reported.
    Dashboard();
    // Takes the checks over, in that order; each starts OK.
    explicit Dashboard(const QList<Indicator*>& indicators);
    // Ends the background loop and waits for it.
    ~Dashboard() override;

    QList<QObject*> indicators() const;
    int status() const { return m_status.load(); }
    bool isChecking() const { return m_isChecking.load(); }

    // Runs every check to its end on the calling thread and returns one line per
    // check that could not finish or did not pass; empty when all passed.
    QString validate();

    // One pass of the background loop: finishes at most one due check, and tries
    // the next due one while a check cannot finish yet. False when the loop should
    // pause before the next pass: nothing was due, or the passes in a row reached
    // their limit. Runs on the loop's thread, or where no loop runs.
    bool runCheckPass();
    // The largest status of the checks, and whether any of them is checking.
    void refreshStatus();

signals:
    void statusChanged();
    void isCheckingChanged();

private:
    void checkLoop(const Dispatcher& dispatcher);

    // Held while the checks are walked or updated.
    mutable std::mutex m_mutex;
    QList<Indicator*> m_indicators;
    std::atomic_int m_status;
    std::atomic_bool m_isChecking{false};
    // Consecutive passes without a pause; the loop's thread only.
    int m_busyPasses = 0;
    std::atomic_bool m_stopping{false};
    QFuture<void> m_loop;
    // The loop takes it as its last step and the destructor after joining it:
    // Qt's join is invisible to ThreadSanitizer, this hand-over is not.
    std::mutex m_loopEndMutex;
};

} // namespace pdf::preflight
