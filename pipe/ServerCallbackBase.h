#pragma once

#include <exception>
#include <future>
#include <mutex>
#include <string>
#include <tuple>

namespace fvpipe {

// What the plug-in gives the server half: the handling of each message, and a
// one-shot status that tells another thread whether the application is on its way.
class ServerCallbackBase
{
public:
    ServerCallbackBase();
    virtual ~ServerCallbackBase() = default;

    ServerCallbackBase(const ServerCallbackBase&) = delete;
    ServerCallbackBase& operator=(const ServerCallbackBase&) = delete;

    // Serves one message on the serving thread: the reply bytes and, when
    // serving failed, the failure. A failure ends the connection once its reply
    // has been sent.
    virtual std::tuple<std::string, std::exception_ptr> onMessage(const std::string& message) = 0;

    // Only the first report counts.
    void setConnectionStatus(bool launched);
    // The reported status; false when none came within 10 seconds.
    bool waitForConnectionStatus() const;

private:
    std::promise<bool> m_connectionStatus;
    std::shared_future<bool> m_reportedStatus;
    std::once_flag m_reported;
};

} // namespace fvpipe
