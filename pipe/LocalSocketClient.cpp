#include "pipe/LocalSocketClient.h"

#include "pipe/Framing.h"
#include "pipe/PeerCheck.h"
#include "pipe/SocketPath.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fvpipe {

LocalSocketClientImpl::LocalSocketClientImpl(const std::string& pipeName, SilenceLimit replySilenceLimit)
    : m_socketPath(socketPath(pipeName))
    , m_replySilenceLimit(replySilenceLimit)
{
}

LocalSocketClientImpl::~LocalSocketClientImpl()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

void LocalSocketClientImpl::connect_server()
{
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        throw std::runtime_error("connect_server:Can't create socket");
    std::printf("Trying to connect...\n");
    std::fflush(stdout);
    sockaddr_un address;
    socklen_t length = 0;
    if (!isOwnSocket(m_socketPath) || !socketAddress(m_socketPath, address, length) ||
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 || !peerIsTrusted(m_socket))
        throw std::runtime_error("connect_server:Can't connect to socket");
    m_connected = true;
}

bool LocalSocketClientImpl::send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting)
{
    if (!m_connected)
        return true;
    // The plug-in owes a reply from here on: its silence counts from now.
    noteTraffic();
    std::size_t sent = 0;
    if (sendFrom(message, sent, keepWaiting))
        return true;
    if (sent > 0) {
        m_unsent = message;
        m_unsentFrom = sent;
    }
    return false;
}

bool LocalSocketClientImpl::finishSending(const KeepWaiting& keepWaiting)
{
    if (!m_unsent)
        return true;
    if (!sendFrom(*m_unsent, m_unsentFrom, keepWaiting))
        return false;
    m_unsent.reset();
    return true;
}

bool LocalSocketClientImpl::sendFrom(const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting)
{
    const std::size_t before = sent;
    const Sent outcome = sendPart(m_socket, message, sent, keepWaiting);
    if (sent != before)
        noteTraffic();
    if (outcome == Sent::Failed)
        throw std::runtime_error("send_MessageToServer:Can't send message to server");
    return outcome == Sent::Whole;
}

std::string LocalSocketClientImpl::receive_MessageFromServer(const KeepWaiting& keepWaiting)
{
    if (!m_connected)
        return {};
    std::string reply;
    switch (receiveFrame(m_socket, reply, m_replySilenceLimit, keepWaiting)) {
    case Received::Message:
    case Received::EndOfStream:
        break;
    case Received::Broken:
        throw std::runtime_error("receive_MessageFromServer:Broken pipe");
    case Received::Silent:
        throw std::runtime_error("receive_MessageFromServer:No reply for " +
                                 std::to_string(m_replySilenceLimit.count()) + " ms");
    case Received::Abandoned:
        throw wait_abandoned("receive_MessageFromServer:Reply given up");
    }
    noteTraffic();
    std::printf("\nCLIENT READ: %d\n", static_cast<int>(reply.size()));
    std::fflush(stdout);
    return reply;
}

} // namespace fvpipe
