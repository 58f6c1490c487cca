#pragma once

#include "pipe/Framing.h"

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
    // Raises std::runtime_error when the message cannot be sent.
    virtual void send_MessageToServer(const std::string& message) = 0;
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
    void send_MessageToServer(const std::string& message) override;
    std::string receive_MessageFromServer(const KeepWaiting& keepWaiting = {}) override;

private:
    int m_socket = -1;
    bool m_connected = false;
    std::string m_socketPath;
    SilenceLimit m_replySilenceLimit;
};

} // namespace fvpipe
