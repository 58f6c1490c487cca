#include "pipe/ServerConnection.h"

namespace fvpipe {

ServerConnection::ServerConnection(const std::string& pipeName, SilenceLimit replySilenceLimit)
    : m_client(pipeName, replySilenceLimit)
{
    m_client.connect_server();
}

std::string ServerConnection::SendMessage(const std::string& message)
{
    m_client.send_MessageToServer(message);
    return m_client.receive_MessageFromServer();
}

std::unique_ptr<IServerConnection> ConnectToServer(const std::string& pipeName, SilenceLimit replySilenceLimit)
{
    return std::make_unique<ServerConnection>(pipeName, replySilenceLimit);
}

} // namespace fvpipe
