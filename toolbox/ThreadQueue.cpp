/*
 * Runs a function on the application object's thread by queueing it there.
 */
#include "toolbox/ThreadQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace toolbox {

void ThreadQueue::call(std::function<void()> function, bool sync) const
{
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call to the caller's own thread would deadlock, so the function is run
    // directly.
    if (sync && QThread::currentThread() == application->thread()) {
        function();
        return;
    }
    QMetaObject::invokeMethod(application, std::move(function),
                              sync ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

} // namespace toolbox
