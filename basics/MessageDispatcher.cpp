#include "basics/MessageDispatcher.h"

#include <utility>

MessageDispatcher& MessageDispatcher::instance()
{
    static MessageDispatcher dispatcher;
    return dispatcher;
}

void MessageDispatcher::publish(const Subject& subject, SenderPtr sender, const QVariant& data)
{
    emit messageReceived(subject, sender, data);
}

QMetaObject::Connection MessageDispatcher::registerListener(const Subject& subject, Listener listener)
{
    // The dispatcher itself is the context, so the subscription never ends
    // because some listener's owner went away.
    return connect(
        this, &MessageDispatcher::messageReceived, this,
        [subject, listener = std::move(listener)](const Subject& subj, SenderPtr sender, const QVariant& data) {
            if (subj == subject)
                listener(sender, data);
        },
        Qt::DirectConnection);
}
