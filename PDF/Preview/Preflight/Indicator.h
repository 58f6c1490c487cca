#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace pdf::preflight {

// One check of the preflight. A message of any subject named at construction
// makes the check due; the dashboard then runs `update` until it finishes.
// Status and details are written by the checking thread and may be read from
// any thread; the change signals follow the write.
class Indicator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString link READ link CONSTANT)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString details READ details NOTIFY detailsChanged)

public:
    // Starts OK with empty details and subscribes to the message-bus subjects.
    Indicator(QString name, QString description, QString link, const QStringList& subjects);
    // Ends the subscriptions.
    ~Indicator() override;

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString link() const { return m_link; }
    int status() const;
    QString details() const;

    // `OK` with empty details shows the okText; `Checking` makes the check due once
    // more. Nothing is emitted when both values stay as they were.
    void setStatus(int status, const QString& details);
    // Above zero while the check is due.
    int pendingUpdates() const { return m_pendingUpdates.load(); }
    // Runs `update` once as the dashboard does; a check that finished, or threw, is
    // due no longer unless it was reset meanwhile. Returns what `update` returned.
    bool runUpdate();

    // Makes the check due, with status `Checking` and empty details.
    virtual void reset();
    // Runs the check and sets status and details; false when it cannot finish
    // yet and must run again later.
    virtual bool update() = 0;
    // The details shown while the check passes.
    virtual QString okText() const;

signals:
    void statusChanged();
    void detailsChanged();

private:
    const QString m_name;
    const QString m_description;
    const QString m_link;
    mutable std::mutex m_mutex;
    int m_status;
    QString m_details;
    std::atomic_int m_pendingUpdates{0};
    QList<QMetaObject::Connection> m_subscriptions;
};

} // namespace pdf::preflight
