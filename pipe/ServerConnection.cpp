/*
 * Turns the socket client into one blocking call per exchange: late replies are cleared, the
 * message is sent, and its reply is awaited.
 */
#include "pipe/ServerConnection.h"

namespace fvpipe {

ServerConnection::ServerConnection(const std::string& pipeName, SilenceLimit replySilenceLimit)
    : m_client(pipeName, replySilenceLimit)
{
    m_client.connect_server();
}

std::string ServerConnection::SendMessage(const std::string& message, const KeepWaiting& keepWaiting)
{
    if (m_client.owedReplies() > 0) {
        m_client.dropArrivedReplies();
        // Asked only if a debt remains after the dropping, so a late reply that has already
        // arrived does not stop the new message.
        if (m_client.owedReplies() > 0 && keepWaiting && !keepWaiting())
            throw wait_abandoned("SendMessage:Plug-in still owes a reply");
    }
    if (!m_client.send_MessageToServer(message, keepWaiting))
        throw wait_abandoned("send_MessageToServer:Sending given up");
    return m_client.receive_MessageFromServer(keepWaiting);
}

std::chrono::milliseconds ServerConnection::silentFor() const
{
    // Without a debt the time since the last traffic is mere idleness, not silence.
    if (m_client.owedReplies() == 0)
        return std::chrono::milliseconds::zero();
    return std::chrono::duration_cast<std::chrono::milliseconds>(LocalSocketClientImpl::Clock::now() -
                                                                 m_client.lastTraffic());
}

std::unique_ptr<IServerConnection> ConnectToServer(const std::string& pipeName, SilenceLimit replySilenceLimit)
{
    return std::make_unique<ServerConnection>(pipeName, replySilenceLimit);
}

} // namespace fvpipe
