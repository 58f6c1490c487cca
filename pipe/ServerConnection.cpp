#include "pipe/ServerConnection.h"

namespace fvpipe {

ServerConnection::ServerConnection(const std::string& pipeName, SilenceLimit replySilenceLimit)
    : m_client(pipeName, replySilenceLimit)
{
    m_client.connect_server();
}

std::string ServerConnection::SendMessage(const std::string& message, const KeepWaiting& keepWaiting)
{
    if (m_owedReplies > 0) {
        dropArrivedReplies();
        if (m_owedReplies > 0 && keepWaiting && !keepWaiting())
            throw wait_abandoned("SendMessage:Plug-in still owes a reply");
    }
    if (!m_client.finishSending(keepWaiting))
        throw wait_abandoned("send_MessageToServer:Sending given up");
    // Owed from its first byte on, so that a send the plug-in stops taking
    // counts as its silence; one given up before it began is owed nothing.
    ++m_owedReplies;
    if (!m_client.send_MessageToServer(message, keepWaiting)) {
        if (!m_client.sendingUnfinished())
            --m_owedReplies;
        throw wait_abandoned("send_MessageToServer:Sending given up");
    }
    return readOwedReplies(keepWaiting);
}

std::chrono::milliseconds ServerConnection::silentFor() const
{
    if (m_owedReplies == 0)
        return std::chrono::milliseconds::zero();
    return std::chrono::duration_cast<std::chrono::milliseconds>(LocalSocketClientImpl::Clock::now() -
                                                                 m_client.lastTraffic());
}

void ServerConnection::dropArrivedReplies()
{
    try {
        readOwedReplies([] { return false; });
    } catch (const wait_abandoned&) {
    }
}

std::string ServerConnection::readOwedReplies(const KeepWaiting& keepWaiting)
{
    // Replies come in the order of their messages: the owed ones first.
    for (;;) {
        std::string reply = m_client.receive_MessageFromServer(keepWaiting);
        // The end of the stream: no reply follows.
        if (reply.empty())
            m_owedReplies = 0;
        else
            --m_owedReplies;
        if (m_owedReplies == 0)
            return reply;
    }
}

std::unique_ptr<IServerConnection> ConnectToServer(const std::string& pipeName, SilenceLimit replySilenceLimit)
{
    return std::make_unique<ServerConnection>(pipeName, replySilenceLimit);
}

} // namespace fvpipe
