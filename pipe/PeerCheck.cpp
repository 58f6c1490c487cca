/*
 * Asks the kernel, through SO_PEERCRED, who is at the other end of a Unix socket; a failed query
 * counts as a refusal.
 */
#include "pipe/PeerCheck.h"

#include <sys/socket.h>
#include <unistd.h>

namespace fvpipe {

bool peerIsTrusted(int socket, std::optional<pid_t> expectedPid)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return peer.uid == ::geteuid() && (!expectedPid || peer.pid == *expectedPid);
}

} // namespace fvpipe
