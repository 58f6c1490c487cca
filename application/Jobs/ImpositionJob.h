#pragma once

#include "application/Jobs/JobReport.h"
#include "application/Steps/Step.h"

#include <QObject>
#include <QString>

#include <mutex>

// What the views show of an unattended imposition job: its status and its
// log, as the job's steps report them. They report from the thread that reads
// the steps helper while the interface thread reads them, so every read sees
// a whole value.
class ImpositionJob : public QObject, public JobReport
{
    Q_OBJECT
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    QString log() const;
    int status() const;
    // Where the job's output goes.
    virtual QString target() const = 0;

    // What the job makes of the end of its step in the steps helper: true
    // when it is to run once more, as a job whose helper ended first does,
    // once, where it may. Otherwise a step that ended without the job's own
    // end fails the job, saying why; where the helper ended first, or was
    // given up, the job's output folder is swept once the helper has gone,
    // which leaves what it staged there.
    bool takeStepEnd(const Step& step, bool mayRunAgain);

    void appendLog(const QString& text) override;
    void setStatus(int status) override;
    void clearLog() override;

signals:
    void logChanged();
    void statusChanged();

protected:
    ImpositionJob() = default;

private:
    // Its helper ended before it did, and it ran once more.
    bool m_ranAgain = false;
    mutable std::mutex m_mutex;
    int m_status = Waiting;
    QString m_log;
};
