#pragma once

#include "pipe/LocalSocketClient.h"

#include <chrono>
#include <memory>
#include <string>

namespace fvpipe {

// One connection of the application to the plug-in. Not locked: its user
// serialises every exchange.
class IServerConnection
{
public:
    virtual ~IServerConnection() = default;
    // Sends one message and waits for its reply: "" once the plug-in has
    // closed the connection (after the close string, for one). Raises
    // std::runtime_error when the link is broken or the plug-in falls silent,
    // and wait_abandoned when `keepWaiting` gave the wait up: a reply still
    // owed is read and dropped when it comes, before the next message's own or
    // while the next message is sent, and a message given up after its first
    // byte is finished before the next one goes. While replies are owed, a
    // caller whose `keepWaiting` already says no sends nothing: the plug-in is
    // silent, and its socket would only fill up.
    virtual std::string SendMessage(const std::string& message, const KeepWaiting& keepWaiting = {}) = 0;
    // How long the plug-in has owed a reply without a byte going either way;
    // zero while it owes none. Any thread may ask.
    virtual std::chrono::milliseconds silentFor() const = 0;
};

class ServerConnection final : public IServerConnection
{
public:
    // Connects at once; raises std::runtime_error when it cannot.
    ServerConnection(const std::string& pipeName, SilenceLimit replySilenceLimit);
    std::string SendMessage(const std::string& message, const KeepWaiting& keepWaiting = {}) override;
    std::chrono::milliseconds silentFor() const override;

private:
    LocalSocketClientImpl m_client;
};

// How long the application waits for a reply that has not started or has
// stopped coming: a plug-in silent for so long is taken for hung. The editor
// answers on its main thread, which may be busy for minutes (a large document
// saved or opened, a swapping machine, the editor stopped for a while), so the
// limit lies far beyond any honest wait; an editor that exits or closes its end
// fails the wait at once.
constexpr SilenceLimit kReplySilenceLimit = std::chrono::minutes(30);

// The application's entry to the pipe: a connection to the socket of
// `pipeName`, or std::runtime_error("connect_server:Can't connect to socket")
// at once when no trusted server listens there.
std::unique_ptr<IServerConnection> ConnectToServer(const std::string& pipeName,
                                                   SilenceLimit replySilenceLimit = kReplySilenceLimit);

} // namespace fvpipe
