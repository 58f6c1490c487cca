#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

// One source file of a batch: imposed into its target by a child process when
// the batch worker runs it, with a status and a log for the batch view. Made
// on the interface thread; run on the worker, which writes status and log
// while the interface reads them.
class BatchJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)
    Q_PROPERTY(QString log READ log NOTIFY logChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status { Waiting = 0, Processing = 1, Done = 2, Failed = 3 };

    BatchJob(const QString& source, const QString& target, const QString& presetPath);

    QString source() const { return m_source; }
    QString target() const { return m_target; }
    // The preset's file name without its last suffix.
    QString presetName() const;
    QString log() const;
    int status() const;

    // Checks the job's files, runs the child and records the outcome; returns
    // when the child has ended. Throws nothing.
    void run();

    // Appends the text and a line feed.
    void appendLog(const QString& text);
    void setStatus(int status);
    void clearLog();

signals:
    void logChanged();
    void statusChanged();

private:
    // Ends the job before any child runs: error status and the one-line log.
    void fail(const char* message);

    const QString m_source;
    const QString m_target;
    const QString m_presetPath;
    // Status and log are written on the worker and read on the interface
    // thread: each read sees a whole value.
    mutable QMutex m_mutex;
    int m_status = Waiting;
    QString m_log;
};
