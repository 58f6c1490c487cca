/*
 * Opens, binds and writes Unix stream sockets directly, so tests can play either end of a pipe by
 * hand and send malformed frames.
 */
#include "tests/pipe/RawSockets.h"

#include "pipe/SocketPath.h"

#include <sys/socket.h>
#include <sys/stat.h>

namespace fvpipe::test {

int rawConnect(const std::string& path)
{
    sockaddr_un address;
    socklen_t length = 0;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || !socketAddress(path, address, length) ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (socket >= 0)
            ::close(socket);
        return -1;
    }
    return socket;
}

int rawListen(const std::string& path)
{
    sockaddr_un address;
    socklen_t length = 0;
    // A file left at the path would make bind fail, so it is removed first.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::unlink(path.c_str());
    // The mode is set before listen, so no client can connect while the file still has its default
    // permissions.
    if (socket < 0 || !socketAddress(path, address, length) ||
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, 1) != 0) {
        if (socket >= 0)
            ::close(socket);
        return -1;
    }
    return socket;
}

bool rawWrite(int socket, const std::string& bytes)
{
    // One send, without SIGPIPE if the peer has gone; a partial write counts as failure.
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string lengthPrefix(unsigned length)
{
    // Each cast keeps the low byte: 0x010203 becomes 00 01 02 03.
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

} // namespace fvpipe::test
