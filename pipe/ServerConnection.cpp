#include "pipe/ServerConnection.h"

namespace fvpipe {

ServerConnection::ServerConnection(const std::string& pipeName, SilenceLimit replySilenceLimit)
    : m_client(pipeName, replySilenceLimit)
{
    m_client.connect_server();
}

std::string ServerConnection::SendMessage(const std::string& message, const KeepWaiting& keepWaiting)
{
    m_client.send_MessageToServer(message);
    ++m_owedReplies;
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
