/*
 * Sizes the pool to its loops; `stop` sets the flag before waiting, because a loop that runs until
 * asked to end would block the wait forever.
 */
#include "PDF/Objects/Dispatcher.h"

#include <QtConcurrent/QtConcurrentRun>

namespace pdf {

Dispatcher::Dispatcher()
{
    pool.setMaxThreadCount(0);
}

Dispatcher::~Dispatcher()
{
    stop();
}

void Dispatcher::stop()
{
    m_stopRequested.exchange(true);
    pool.waitForDone();
    pool.setMaxThreadCount(0);
}

QFuture<void> Dispatcher::startLoop(std::function<void()> loop)
{
    pool.setMaxThreadCount(pool.maxThreadCount() + 1);
    return QtConcurrent::run(&pool, std::move(loop));
}

} // namespace pdf
