/*
 * Keeps a check's status, its details and a count of open requests. A subscribed message calls
 * `reset`, which raises the count through `setStatus`; `runUpdate` then runs the derived class's
 * `update` and lowers the count when that finishes or throws.
 */
#include "PDF/Preview/Preflight/Indicator.h"

#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/MessageDispatcher.h"

#include <utility>

namespace pdf::preflight {

Indicator::Indicator(QString name, QString description, QString link, const QStringList& subjects)
    : m_name(std::move(name))
    , m_description(std::move(description))
    , m_link(std::move(link))
    , m_status(OK)
{
    for (const QString& subject : subjects)
        m_subscriptions.append(MessageDispatcher::instance().registerListener(
            subject, [this](MessageDispatcher::SenderPtr, const QVariant&) { reset(); }));
}

Indicator::~Indicator()
{
    for (const QMetaObject::Connection& subscription : std::as_const(m_subscriptions))
        QObject::disconnect(subscription);
}

int Indicator::status() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

QString Indicator::details() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_details;
}

void Indicator::setStatus(int status, const QString& details)
{
    QString shown = details;
    // Counted before the comparison below, so a repeated `Checking` that changes nothing visible
    // still makes the check due.
    if (status == Checking)
        ++m_pendingUpdates;
    else if (status == OK && details.isEmpty())
        shown = okText();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (status == m_status && shown == m_details)
            return;
        m_status = status;
        m_details = shown;
    }
    // Emitted after the lock is released, because a directly connected slot may call `status` or
    // `details`, which take the same mutex.
    emit statusChanged();
    emit detailsChanged();
}

// One finished update answers all waiting requests: a count of 3 becomes 1 and then 0. A reset
// during the update makes it 2, which leaves 1.
bool Indicator::runUpdate()
{
    // A reset while the update runs raises the count again, so the check stays due.
    m_pendingUpdates.exchange(1);
    bool finished = false;
    try {
        finished = update();
    } catch (...) {
        // A check that throws is finished all the same.
        --m_pendingUpdates;
        throw;
    }
    if (finished)
        --m_pendingUpdates;
    return finished;
}

void Indicator::reset()
{
    setStatus(Checking, QString());
}

QString Indicator::okText() const
{
    return QString();
}

} // namespace pdf::preflight
