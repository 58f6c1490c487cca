#include "application/Steps/Step.h"

#include "application/Steps/StepHelper.h"

#include <QMetaObject>

Step::Step(std::weak_ptr<StepConnection> connection, quint64 id, Handlers handlers)
    : m_connection(std::move(connection))
    , m_id(id)
    , m_handlers(std::move(handlers))
{
}

Step::~Step()
{
    stop();
}

Step::Wait Step::await(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_running) {
        if (!m_askingSince) {
            m_changed.wait(hold);
            continue;
        }
        const Clock::time_point deadline = *m_askingSince + limit;
        if (Clock::now() >= deadline) {
            m_setAside = true;
            return Wait::NotAnswering;
        }
        m_changed.wait_until(hold, deadline);
    }
    return Wait::Ended;
}

bool Step::awaitEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, limit, [this] { return !m_running; });
}

bool Step::answered() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return (m_atChild && !m_childWaiting) || !m_running;
}

bool Step::ended() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return !m_running;
}

std::optional<QByteArray> Step::result() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_result;
}

bool Step::helperEnded() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_helperEnded;
}

void Step::takeUp()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_setAside = false;
    answerChild();
}

void Step::stop()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (!m_running || m_stopSent)
        return;
    m_stopSent = true;
    if (const std::shared_ptr<StepConnection> connection = m_connection.lock())
        connection->send({StepMessage::Stop, m_id, 0, {}});
    answerChild();
}

void Step::release()
{
    stop();
    const std::lock_guard<std::mutex> hold(m_calling);
    m_released = true;
}

void Step::deliverReport(const QByteArray& report)
{
    const std::lock_guard<std::mutex> hold(m_calling);
    if (!m_released && m_handlers.report)
        m_handlers.report(report);
}

void Step::childStarts()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_childAsked = true;
    m_atChild = true;
    m_changed.notify_all();
    answerChild();
}

void Step::answerChild()
{
    // One child runs at a time: a step set aside waits to be taken up.
    if (!m_childAsked || (m_setAside && !m_stopSent))
        return;
    m_childAsked = false;
    m_askingSince.reset();
    if (const std::shared_ptr<StepConnection> connection = m_connection.lock())
        connection->send({m_stopSent ? StepMessage::ChildMayNot : StepMessage::ChildMayStart, m_id, 0, {}});
}

void Step::childWaits(bool waiting)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (!m_atChild || m_childAsked || waiting == m_childWaiting)
        return;
    m_childWaiting = waiting;
    if (waiting)
        m_askingSince = Clock::now();
    else
        m_askingSince.reset();
    m_changed.notify_all();
}

void Step::childEnded()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_atChild = false;
    m_childWaiting = false;
    m_askingSince = Clock::now();
    m_changed.notify_all();
}

void Step::end(std::optional<QByteArray> result)
{
    finish(std::move(result), false);
}

void Step::endWithHelper()
{
    finish(std::nullopt, true);
}

void Step::finish(std::optional<QByteArray> result, bool helperEnded)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (!m_running)
            return;
        m_running = false;
        m_helperEnded = helperEnded;
        m_result = std::move(result);
        m_changed.notify_all();
    }
    const std::lock_guard<std::mutex> hold(m_calling);
    if (m_released || !m_handlers.ended || !m_handlers.receiver)
        return;
    // Queued calls to an object go with it, and it releases its steps before it goes.
    QMetaObject::invokeMethod(
        m_handlers.receiver, [ended = m_handlers.ended, result = m_result] { ended(result); }, Qt::QueuedConnection);
}
