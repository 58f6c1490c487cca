#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <thread>

// One preset file as the interface lists it: its path, its name and a line
// saying what it does ("N-Up, A4"). The line needs the whole preset loaded, so
// the first read of it starts a thread of its own and gives "---" until then.
class PresetDescriptor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString details READ details NOTIFY changed)

public:
    PresetDescriptor(const QString& path, QObject* parent);
    // Waits for a description still being made.
    ~PresetDescriptor() override;

    QString path() const { return m_path; }
    QString name() const { return m_name; }
    // Starts the description when none was made or tried since the last reset.
    // A thread that cannot be started is logged; the next read tries again.
    QString details();

    // Follows the file to its new path.
    void rename(const QString& path);
    // Forgets the description, so that the next read makes it from the file's
    // new content; waits for one being made.
    void resetDetails();

signals:
    // Emitted on the describing thread when the description is made.
    void changed();

private:
    void describe(const QString& path);
    QString currentDetails() const;
    void setDetails(const QString& details);
    void joinWorker();

    QString m_path;
    QString m_name;
    mutable QMutex m_detailsMutex;
    QString m_details;
    // Stays occupied after a run, so that a failed description is not retried
    // until a reset.
    std::thread m_worker;
};
