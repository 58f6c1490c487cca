/*
 * Serves one peer over a Unix stream socket. listen prepares the socket file; connect calls it if
 * needed, waits for an acceptable peer, then reads one frame at a time and hands it to
 * processMessage, which gets the reply from the callback and writes it back before the next frame
 * is read. The loop has no normal exit: the end of the stream, a close request and failures all
 * leave connect as exceptions. The destructor closes what is still open.
 */
#include "pipe/LocalSocketServer.h"

#include "pipe/AbandonedSockets.h"
#include "pipe/ControlStrings.h"
#include "pipe/Errors.h"
#include "pipe/Framing.h"
#include "pipe/PeerCheck.h"
#include "pipe/Process.h"
#include "pipe/ServerCallbackBase.h"
#include "pipe/SocketPath.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fvpipe {

namespace {

// The longest wait for a peer, in milliseconds, before checking again whether the launched program
// has exited.
const int kWaitTurnMs = 1000;

// Zero seconds means no time-out at all, which is how an accepted connection is set.
bool setReceiveTimeout(int socket, time_t seconds)
{
    const timeval timeout{seconds, 0};
    return ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0;
}

} // namespace

LocalSocketServerImpl::LocalSocketServerImpl(const std::string& pipeName, ServerCallbackBase* callback)
    : m_pipeName(pipeName)
    , m_socketPath(socketPath(pipeName))
    , m_callback(callback)
{
}

LocalSocketServerImpl::~LocalSocketServerImpl()
{
    closeConnection();
    if (m_listeningSocket >= 0)
        ::close(m_listeningSocket);
    // Only a file that this object bound is removed; after a failed bind the path may belong to
    // something else.
    if (m_bound)
        ::unlink(m_socketPath.c_str());
}

void LocalSocketServerImpl::listen()
{
    if (m_listeningSocket >= 0)
        return;
    m_listeningSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listeningSocket < 0)
        throw server_linking_failed("connect:Can't create socket");
    // The time-out also bounds accept: if a peer leaves between poll and accept, the call comes
    // back with EAGAIN instead of blocking on.
    if (!setReceiveTimeout(m_listeningSocket, 1))
        throw server_linking_failed("setsockopt failed");

    sockaddr_un address;
    socklen_t length = 0;
    // The folder is checked before any file in it is removed or created.
    if (!makeSocketFolder() || !socketAddress(m_socketPath, address, length))
        throw server_linking_failed("connect:Can't bind socket");
    removeAbandonedSockets();
    ::unlink(m_socketPath.c_str());
    // bind fails on a path that already exists, even when nobody listens there, which is why the
    // old file is unlinked just before.
    if (::bind(m_listeningSocket, reinterpret_cast<const sockaddr*>(&address), length) != 0)
        throw server_linking_failed("connect:Can't bind socket");
    m_bound = true;
    // Nobody can connect before listen(), so the mode is in place in time.
    if (::chmod(m_socketPath.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw server_linking_failed("connect:Can't bind socket");
    if (::listen(m_listeningSocket, 1) != 0)
        throw server_linking_failed("connect:Can't listen socket");
}

void LocalSocketServerImpl::connect(ProcessHandle* process)
{
    // Must be set before waiting for a peer, since acceptTrustedPeer uses it without a null check.
    // The handle has to stay alive for that whole wait.
    m_process = process;
    listen();
    m_connectionSocket = acceptTrustedPeer();
    for (;;) {
        std::string message;
        switch (receiveFrame(m_connectionSocket, message)) {
        case Received::Message:
            processMessage(message);
            break;
        case Received::EndOfStream:
            throw client_exited();
        case Received::Broken:
        case Received::Silent:    // the server waits for requests without a limit
        case Received::Abandoned: // and never gives a wait up
            throw network_error("connect:Can't recv connection");
        }
    }
}

int LocalSocketServerImpl::acceptTrustedPeer()
{
    for (;;) {
        pollfd listening{m_listeningSocket, POLLIN, 0};
        const int ready = ::poll(&listening, 1, kWaitTurnMs);
        if (ready < 0) {
            // Saved before printf, which may change errno.
            const int error = errno;
            std::printf("WARNING: error is: %d, %d\n", error, ready);
            std::fflush(stdout);
            if (error == EINTR)
                continue;
            throw network_error("Select does not work");
        }
        if (ready == 0 || !(listening.revents & POLLIN)) {
            // A handle without a child never reports an exit, so the wait then goes on until a
            // peer comes.
            if (m_process->isTerminated())
                throw client_exited();
            continue;
        }
        const int peer = ::accept4(m_listeningSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            // Interrupted, or the waiting peer left before it was taken.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            throw network_error("connect:Can't accept connection");
        }
        // Without a launched pid only the user is compared. A refused peer is closed and the wait
        // continues, so it does not use up the one connection.
        if (!peerIsTrusted(peer, m_process->launchedPid())) {
            ::close(peer);
            continue;
        }
        // The listening socket's time-out must not reach the connection: the
        // application may stay quiet far longer than a second.
        if (!setReceiveTimeout(peer, 0)) {
            ::close(peer);
            throw network_error("connect:Can't accept connection");
        }
        return peer;
    }
}

void LocalSocketServerImpl::processMessage(const std::string& message)
{
    if (message.empty())
        return;
    // No reply is sent here: closing the socket ends the client's stream, and its receive returns
    // an empty string.
    if (isCloseRequest(message)) {
        closeConnection();
        throw client_exited();
    }
    auto [reply, failure] = m_callback->onMessage(message);
    // The client's receive returns an empty string for a closed connection, so an empty reply is
    // replaced to keep the two apart.
    if (reply.empty())
        reply = kNothingToSend;
    if (!sendFrame(m_connectionSocket, reply)) {
        // The application closed its end, as one that quit while the editor
        // was busy has: the run is over, as at the end of its stream.
        if (errno == EPIPE || errno == ECONNRESET)
            throw client_exited();
        throw std::runtime_error("connect:Can't send reply to server");
    }
    // The stored exception leaves connect with its own type, after the client has had its reply.
    if (failure) {
        closeConnection();
        std::rethrow_exception(failure);
    }
}

void LocalSocketServerImpl::closeConnection()
{
    // Resetting to -1 makes a second call harmless: the destructor calls this again, and by then
    // the descriptor number may belong to another file.
    if (m_connectionSocket >= 0)
        ::close(std::exchange(m_connectionSocket, -1));
}

} // namespace fvpipe
