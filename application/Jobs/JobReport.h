#pragma once

#include "application/Jobs/JobStepData.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class StagedOutput;

// What the steps of an unattended job tell of it as they go: the status and
// the log the views show. The steps run in the steps helper, which sends
// each report to the program (ForwardedJobReport); the job the view shows
// takes them (take).
class JobReport
{
public:
    enum Status { Waiting = 0, Processing = 1, Done = 2, Failed = 3 };

    virtual ~JobReport() = default;

    // Appends the text and a line feed.
    virtual void appendLog(const QString& text) = 0;
    virtual void setStatus(int status) = 0;
    virtual void clearLog() = 0;

    // Each report as the job's step sent it.
    void take(const JobReports& report);
    void take(const LogAppended& report) { appendLog(report.text); }
    void take(const StatusSet& report) { setStatus(report.status); }
    void take(const LogCleared&) { clearLog(); }

    // Ends the job before any child runs: error status and the one-line log.
    void fail(const QString& message);
    // The banner of the title, then each warning that is not empty, then the
    // empty lines; nothing when every warning is empty.
    void appendWarnings(const QString& title, const QStringList& warnings);
    // After a failed job: what its child wrote is kept beside the target, and
    // the log says where.
    void keepFailedOutput(StagedOutput& output);
    // Ends a job whose step was stopped while its files did not answer: the
    // step goes on in the helper until they do, and starts no child.
    void failStopped();
    // Ends a job whose step has no outcome: the helper could not be started
    // (the reason says why) or ended first (no reason).
    void failWithoutHelper(const QString& reason = {});

    // The framed title that heads a part of the log.
    static QString banner(const QString& title);
    // Appended after a part of the log, they leave three empty lines.
    static const QString blankLines;
};
