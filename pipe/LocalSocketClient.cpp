/*
 * Sends framed messages over a Unix stream socket and matches them to replies by counting alone: a
 * send adds one to the owed replies, and a frame read takes one off. A send loops between writing
 * and waiting for room, and that wait also reads late replies. A receive reads frames until
 * nothing is owed and returns the last. Both do their work only after connect_server has
 * succeeded. The time of the last traffic is shared by both directions and measures the server's
 * silence.
 */
#include "pipe/LocalSocketClient.h"

#include "pipe/PeerCheck.h"
#include "pipe/SocketPath.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <poll.h>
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
    // The order matters: the file is checked before connecting, the address is filled before
    // connect uses it, and the peer's credentials exist only once connected. After a failure the
    // destructor still closes the socket.
    if (!isOwnSocket(m_socketPath) || !socketAddress(m_socketPath, address, length) ||
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 || !peerIsTrusted(m_socket))
        throw std::runtime_error("connect_server:Can't connect to socket");
    m_connected = true;
}

bool LocalSocketClientImpl::send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting)
{
    if (!m_connected)
        return true;
    // The rest of an earlier frame must go out first, or the server would read the new message as
    // part of it. Its reply was counted when it began, so it is not counted again here.
    if (m_unsent) {
        if (!sendFrom(*m_unsent, m_unsentFrom, keepWaiting))
            return false;
        m_unsent.reset();
    }
    // Owed from its first byte on, so that a send the server stops taking
    // counts as its silence: that silence counts from now.
    ++m_owedReplies;
    noteTraffic();
    std::size_t sent = 0;
    if (sendFrom(message, sent, keepWaiting))
        return true;
    // Once a byte is out, the server expects the whole frame, so the message is kept and its reply
    // stays owed. With no byte out the server knows nothing of it, and the count is taken back.
    if (sent > 0) {
        m_unsent = message;
        m_unsentFrom = sent;
    } else {
        --m_owedReplies;
    }
    return false;
}

bool LocalSocketClientImpl::sendFrom(const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting)
{
    for (;;) {
        const std::size_t before = sent;
        const Written outcome = writeFrame(m_socket, message, sent);
        // Partial progress restarts the silence, so a slow server that keeps taking bytes does not
        // run into the limit.
        if (sent != before)
            noteTraffic();
        if (outcome == Written::Whole)
            return true;
        if (outcome == Written::Failed)
            throw std::runtime_error("send_MessageToServer:Can't send message to server");
        // Asked only after a write that left bytes over; an empty function means the wait is not
        // given up.
        if (keepWaiting && !keepWaiting())
            return false;
        waitForRoom();
    }
}

void LocalSocketClientImpl::waitForRoom()
{
    SilenceLimit wait = kWaitSlice;
    // A negative limit turns the silence check off.
    if (m_replySilenceLimit >= SilenceLimit::zero()) {
        const auto silent = std::chrono::duration_cast<SilenceLimit>(Clock::now() - lastTraffic());
        if (silent >= m_replySilenceLimit)
            throw std::runtime_error("send_MessageToServer:Nothing taken for " +
                                     std::to_string(m_replySilenceLimit.count()) + " ms");
        // With a limit of 1000 ms and 970 ms of silence, the poll lasts 30 ms at most, so the
        // limit is noticed on time. The difference is above zero here because the check before it
        // has thrown otherwise.
        wait = std::min(wait, m_replySilenceLimit - silent);
    }
    // The message under way cannot be answered before its last byte: what
    // comes meanwhile answers earlier ones.
    const bool reading = !m_endOfStream && (m_owedReplies > 1 || m_reader.midMessage());
    pollfd watched = {m_socket, static_cast<short>(reading ? POLLOUT | POLLIN : POLLOUT), 0};
    if (::poll(&watched, 1, static_cast<int>(wait.count())) > 0 && reading &&
        (watched.revents & (POLLIN | POLLHUP | POLLERR)))
        dropArrived(1);
}

void LocalSocketClientImpl::dropArrived(std::size_t kept)
{
    if (!m_connected)
        return;
    std::string reply;
    // With three replies owed and one to keep, two whole frames are dropped. A frame already begun
    // is also read on, whatever the count.
    while (m_owedReplies > kept || m_reader.midMessage()) {
        const std::uint64_t before = m_reader.bytesRead();
        const FrameReader::Read outcome = m_reader.readAvailable(m_socket, reply);
        if (m_reader.bytesRead() != before)
            noteTraffic();
        switch (outcome) {
        case FrameReader::Read::Whole:
            --m_owedReplies;
            break;
        case FrameReader::Read::Pending:
            return;
        case FrameReader::Read::EndOfStream:
            // A send fails next; a receive ends at once.
            m_endOfStream = true;
            return;
        case FrameReader::Read::Broken:
            throw std::runtime_error("receive_MessageFromServer:Broken pipe");
        }
    }
}

std::string LocalSocketClientImpl::receive_MessageFromServer(const KeepWaiting& keepWaiting)
{
    if (!m_connected)
        return {};
    std::string reply;
    // The owed replies of the messages before the last one come first.
    do {
        switch (m_reader.receive(m_socket, reply, m_replySilenceLimit, keepWaiting)) {
        case Received::Message:
            break;
        case Received::EndOfStream:
            // No reply follows.
            m_endOfStream = true;
            m_owedReplies = 0;
            reply.clear();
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
        // The count is already zero after the end of the stream, or when nothing was owed; taking
        // one off an unsigned zero would wrap round and keep the loop reading. With three owed,
        // the loop reads three frames and the third is the answer.
        if (m_owedReplies > 0)
            --m_owedReplies;
    } while (m_owedReplies > 0);
    std::printf("\nCLIENT READ: %d\n", static_cast<int>(reply.size()));
    std::fflush(stdout);
    return reply;
}

} // namespace fvpipe
