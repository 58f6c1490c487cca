#pragma once

#include "application/Jobs/JobReport.h"

#include <QMutex>
#include <QObject>
#include <QString>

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

    void appendLog(const QString& text) override;
    void setStatus(int status) override;
    void clearLog() override;

signals:
    void logChanged();
    void statusChanged();

protected:
    ImpositionJob() = default;

private:
    mutable QMutex m_mutex;
    int m_status = Waiting;
    QString m_log;
};
