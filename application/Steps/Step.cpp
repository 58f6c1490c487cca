/*
 * Keeps the program's side of one step as state under m_lock: the thread that reads the helper
 * moves it on as messages come, while owners block in the await calls on m_changed and judge the
 * state afresh after each wake. The report handler runs under a second mutex, m_calling, so
 * release can wait for it without blocking those who look at the state. The first end to reach
 * finish stands, and its result is then posted to the receiver.
 */
#include "application/Steps/Step.h"

#include "application/Steps/QueuedCalls.h"
#include "application/Steps/StepHelper.h"

Step::Step(std::weak_ptr<StepConnection> connection, quint64 id, Handlers handlers)
    : m_connection(std::move(connection))
    , m_id(id)
    , m_handlers(std::move(handlers))
    , m_receiverCalls(m_handlers.receiver && m_handlers.ended ? QueuedCalls::of(m_handlers.receiver) : nullptr)
{
}

Step::~Step()
{
    stop();
}

Step::Wait Step::await(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_end == End::Running) {
        // Whether the helper answers at all comes first.
        if (askHelper(hold))
            continue;
        if (!m_askingSince) {
            m_changed.wait(hold);
            continue;
        }
        // Worked out anew each round, as m_askingSince moves. With a limit of 5 s and asking since
        // 10 s the deadline is 15 s; a child let start at 12 s clears it, and one that ends at 40
        // s sets the next deadline to 45 s.
        const Clock::time_point deadline = *m_askingSince + limit;
        if (Clock::now() < deadline) {
            m_changed.wait_until(hold, deadline);
            continue;
        }
        m_setAside = true;
        return Wait::NotAnswering;
    }
    return Wait::Ended;
}

bool Step::awaitStopped(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_end == End::Running) {
        // Looked at before the deadline, so with a limit of 200 ms a silent helper is still waited
        // for until helperAnswerLimit is up, and the call then returns true because giving up has
        // ended the step.
        if (askHelper(hold))
            continue;
        if (Clock::now() >= deadline)
            return false;
        m_changed.wait_until(hold, deadline);
    }
    return true;
}

bool Step::askHelper(std::unique_lock<std::mutex>& hold)
{
    if (!m_stopSent)
        return false;
    const std::shared_ptr<StepConnection> connection = m_connection.lock();
    // Asked without the lock: a probe that cannot be sent ends at once, under its own.
    if (!m_helperAsked) {
        // Set before the lock is let go, so a second waiter on this step sends no probe of its
        // own.
        m_helperAsked = true;
        hold.unlock();
        StepPtr probe = connection ? connection->probe() : nullptr;
        hold.lock();
        m_helperProbe = std::move(probe);
        m_probedAt = Clock::now();
        return true;
    }
    if (!m_helperProbe)
        return false;
    if (Clock::now() < m_probedAt + helperAnswerLimit) {
        m_changed.wait_until(hold, m_probedAt + helperAnswerLimit);
        return true;
    }
    const StepPtr probe = std::move(m_helperProbe);
    // giveUp ends the helper's steps, this one among them, and finish takes m_lock: holding it
    // here would deadlock.
    hold.unlock();
    if (!probe->ended() && connection)
        connection->giveUp();
    hold.lock();
    return true;
}

bool Step::awaitEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> hold(m_lock);
    return m_changed.wait_for(hold, limit, [this] { return m_end != End::Running; });
}

bool Step::answered() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return (m_atChild && !m_childWaiting) || m_end != End::Running;
}

bool Step::ended() const
{
    return ending() != End::Running;
}

Step::End Step::ending() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_end;
}

std::optional<QByteArray> Step::result() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_result;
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
    if (m_end != End::Running || m_stopSent)
        return;
    m_stopSent = true;
    m_changed.notify_all();
    if (const std::shared_ptr<StepConnection> connection = m_connection.lock())
        connection->send({StepMessage::Stop, m_id, 0, {}});
    // Frees a step whose child waits for an answer, one set aside too: m_stopSent is set by now,
    // so the answer is ChildMayNot.
    answerChild();
}

void Step::release()
{
    stop();
    // Taken once a report handler under way has returned; called from inside that handler, it
    // would lock m_calling twice on one thread.
    const std::lock_guard<std::mutex> hold(m_calling);
    m_released = true;
}

void Step::whenHelperGone(std::function<void()> call) const
{
    if (const std::shared_ptr<StepConnection> connection = m_connection.lock())
        connection->whenGone(std::move(call));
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
    // A repeated value must not get through, as it would set m_askingSince again and push the
    // deadline on.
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

void Step::endWith(std::optional<QByteArray> result)
{
    const End end = result ? End::Result : End::NoResult;
    finish(end, std::move(result));
}

void Step::endWithHelper(End end)
{
    finish(end, std::nullopt);
}

void Step::finish(End end, std::optional<QByteArray> result)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (m_end != End::Running)
            return;
        m_end = end;
        m_result = std::move(result);
        m_changed.notify_all();
    }
    // Taken with m_lock already let go: a report handler holds m_calling and may ask the step for
    // its state, which takes m_lock, so nesting them the other way round could deadlock.
    const std::lock_guard<std::mutex> hold(m_calling);
    if (m_released || !m_receiverCalls)
        return;
    // Queued calls to an object go with it, and it releases its steps before it goes.
    m_receiverCalls->post([ended = m_handlers.ended, result = m_result] { ended(result); });
}
