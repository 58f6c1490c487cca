#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

// Calls handed from any thread to run one after another on the thread of the
// object they are for, while it exists, as a queued QMetaObject::invokeMethod
// runs them. They are handed over under a lock of the program's own: one
// that ThreadSanitizer sees, as it does not see Qt's event queue.
class QueuedCalls : public QObject
{
    Q_OBJECT

public:
    // The object's calls, made as its child at the first ask: on its thread.
    static QueuedCalls* of(QObject* object);

    // From any thread, while the object exists.
    void post(std::function<void()> call);

private:
    explicit QueuedCalls(QObject* object);

    Q_INVOKABLE void deliver();

    std::mutex m_lock;
    std::deque<std::function<void()>> m_calls;
};
