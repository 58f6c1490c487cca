#pragma once

#include "pipe/Framing.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace fvpipe {

// A reply given up before it began, at its reader's wish: the server still owes it.
class wait_abandoned : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The application's end of the pipe.
class LocalSocketClient
{
public:
    // Connects once, without waiting for the server; raises std::runtime_error.
    virtual void connect_server() = 0;
    // Sends the message, waiting while the socket is full for as long as
    // `keepWaiting` says so: false when given up (see sendingUnfinished).
    // Raises std::runtime_error when the message cannot be sent.
    virtual bool send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting = {}) = 0;
    // One whole reply, or "" when the server closed the connection; raises
    // wait_abandoned when `keepWaiting` said no before the reply began.
    virtual std::string receive_MessageFromServer(const KeepWaiting& keepWaiting = {}) = 0;

protected:
    ~LocalSocketClient() = default;
};

class LocalSocketClientImpl final : public LocalSocketClient
{
public:
    // A reply that falls silent for longer than `replySilenceLimit` fails.
    explicit LocalSocketClientImpl(const std::string& pipeName, SilenceLimit replySilenceLimit = kWaitForEver);
    ~LocalSocketClientImpl();

    LocalSocketClientImpl(const LocalSocketClientImpl&) = delete;
    LocalSocketClientImpl& operator=(const LocalSocketClientImpl&) = delete;

    // Connects only to a socket of this user in the private socket folder,
    // served by a process of this user.
    void connect_server() override;
    // Both do nothing (the reply is "") until connected.
    bool send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting = {}) override;
    std::string receive_MessageFromServer(const KeepWaiting& keepWaiting = {}) override;

    // A message given up after its first byte: its rest goes before any
    // other, so the frames stay whole.
    bool sendingUnfinished() const { return m_unsent.has_value(); }
    // Sends that rest; false when given up again.
    bool finishSending(const KeepWaiting& keepWaiting);

    using Clock = std::chrono::steady_clock;
    // When a message last began, a byte last went out or a reply last came
    // in; any thread may ask.
    Clock::time_point lastTraffic() const { return Clock::time_point(Clock::duration(m_lastTraffic.load())); }

private:
    // The frame of `message` from byte `sent` on.
    bool sendFrom(const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting);
    void noteTraffic() { m_lastTraffic = Clock::now().time_since_epoch().count(); }

    int m_socket = -1;
    bool m_connected = false;
    std::string m_socketPath;
    SilenceLimit m_replySilenceLimit;
    std::optional<std::string> m_unsent;
    std::size_t m_unsentFrom = 0;
    std::atomic<Clock::rep> m_lastTraffic{0};
};

} // namespace fvpipe
