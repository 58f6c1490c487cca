#pragma once

#include "pipe/LocalSocketClient.h"

#include <memory>
#include <string>

namespace fvpipe {

// One connection of the application to the plug-in. Not locked: its user
// serialises every exchange.
class IServerConnection
{
public:
    virtual ~IServerConnection() = default;
    // Sends one message and waits, without a time-out, for its reply: "" once
    // the plug-in has closed the connection (after the close string, for one).
    // Raises std::runtime_error when the link is broken.
    virtual std::string SendMessage(const std::string& message) = 0;
};

class ServerConnection final : public IServerConnection
{
public:
    // Connects at once; raises std::runtime_error when it cannot.
    explicit ServerConnection(const std::string& pipeName);
    std::string SendMessage(const std::string& message) override;

private:
    LocalSocketClientImpl m_client;
};

// The application's entry to the pipe: a connection to the socket of
// `pipeName`, or std::runtime_error("connect_server:Can't connect to socket")
// at once when no trusted server listens there.
std::unique_ptr<IServerConnection> ConnectToServer(const std::string& pipeName);

} // namespace fvpipe
