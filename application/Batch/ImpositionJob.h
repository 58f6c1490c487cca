#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class StagedOutput;
struct JobRecipe;

// What the views show of an unattended imposition job: its status and its
// log. The worker that runs the job writes them while the interface thread
// reads them, so every read sees a whole value.
class ImpositionJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status { Waiting = 0, Processing = 1, Done = 2, Failed = 3 };

    QString log() const;
    int status() const;

    // Appends the text and a line feed.
    void appendLog(const QString& text);
    void setStatus(int status);
    void clearLog();

signals:
    void logChanged();
    void statusChanged();

protected:
    // The steps every job takes write the status and the log.
    friend class JobSteps;
    friend void runJobRecipe(ImpositionJob& job, const JobRecipe& recipe, const std::atomic_bool* stop);

    ImpositionJob() = default;

    // Ends the job before any child runs: error status and the one-line log.
    void fail(const QString& message);

    // The banner of the title, then each warning that is not empty, then the
    // empty lines; nothing when every warning is empty.
    void appendWarnings(const QString& title, const QStringList& warnings);
    // After a failed job: what its child wrote is kept beside the target, and
    // the log says where.
    void keepFailedOutput(StagedOutput& output);

    // The framed title that heads a part of the log.
    static QString banner(const QString& title);
    // Appended after a part of the log, they leave three empty lines.
    static const QString blankLines;

private:
    mutable QMutex m_mutex;
    int m_status = Waiting;
    QString m_log;
};
