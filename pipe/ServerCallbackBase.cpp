/*
 * Passes one launch result between threads through a promise and a shared future, which may be
 * read repeatedly.
 */
#include "pipe/ServerCallbackBase.h"

#include <chrono>

namespace fvpipe {

namespace {

const std::chrono::seconds kStatusWait(10);

} // namespace

ServerCallbackBase::ServerCallbackBase()
    : m_reportedStatus(m_connectionStatus.get_future().share())
{
}

void ServerCallbackBase::setConnectionStatus(bool launched)
{
    // A second set_value would throw, so call_once swallows later reports.
    std::call_once(m_reported, [&] { m_connectionStatus.set_value(launched); });
}

bool ServerCallbackBase::waitForConnectionStatus() const
{
    if (m_reportedStatus.wait_for(kStatusWait) != std::future_status::ready)
        return false;
    return m_reportedStatus.get();
}

} // namespace fvpipe
