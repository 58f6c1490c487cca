/*
 * Queues calls under a lock; each post also schedules a deliver, which runs all that have gathered
 * by then.
 */
#include "application/Steps/QueuedCalls.h"

#include <QMetaObject>

QueuedCalls::QueuedCalls(QObject* object)
    : QObject(object)
{
}

QueuedCalls* QueuedCalls::of(QObject* object)
{
    if (auto* calls = object->findChild<QueuedCalls*>(QString(), Qt::FindDirectChildrenOnly))
        return calls;
    return new QueuedCalls(object);
}

void QueuedCalls::post(std::function<void()> call)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_calls.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void QueuedCalls::deliver()
{
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Taken out whole, so that the calls run unlocked and may post again. A deliver whose
        // calls an earlier one took finds nothing.
        calls.swap(m_calls);
    }
    for (const std::function<void()>& call : calls)
        call();
}
