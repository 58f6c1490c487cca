#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The process-wide message bus: a publication reaches every listener of its
// subject synchronously, on the publishing thread.
class MessageDispatcher : public QObject
{
    Q_OBJECT

public:
    using Subject = QString;
    // Identifies the publisher; listeners may compare it but never dereference it.
    using SenderPtr = void*;
    using Listener = std::function<void(SenderPtr, QVariant)>;

    static MessageDispatcher& instance();

    void publish(const Subject& subject, SenderPtr sender, const QVariant& data);

    // The subscription lasts until the returned connection is disconnected.
    QMetaObject::Connection registerListener(const Subject& subject, Listener listener);

signals:
    void messageReceived(MessageDispatcher::Subject subj, MessageDispatcher::SenderPtr sender, QVariant data);

private:
    MessageDispatcher() = default;
};
