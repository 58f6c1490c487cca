#include "pipe/Framing.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <sys/socket.h>

namespace fvpipe {

namespace {

const std::size_t kHeaderSize = 4;
// A length is only the peer's word: the message grows by this much as its
// bytes arrive, so a length whose bytes never come costs no memory.
const std::size_t kReadStep = std::size_t(1) << 20;

bool sendAll(int socket, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, data, size, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The number of bytes read before the end of the stream, or -1 on a failed read.
ssize_t receiveAll(int socket, char* data, std::size_t size)
{
    std::size_t received = 0;
    while (received < size) {
        const ssize_t got = ::recv(socket, data + received, size - received, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        received += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(received);
}

} // namespace

bool sendFrame(int socket, const std::string& message)
{
    if (message.size() > kMaxMessageSize)
        return false;
    const auto length = static_cast<std::uint32_t>(message.size());
    const char header[kHeaderSize] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                                      static_cast<char>(length >> 8), static_cast<char>(length)};
    return sendAll(socket, header, kHeaderSize) && sendAll(socket, message.data(), message.size());
}

Received receiveFrame(int socket, std::string& message)
{
    unsigned char header[kHeaderSize];
    const ssize_t headerBytes = receiveAll(socket, reinterpret_cast<char*>(header), kHeaderSize);
    if (headerBytes == 0)
        return Received::EndOfStream;
    if (headerBytes != static_cast<ssize_t>(kHeaderSize))
        return Received::Broken;
    const std::size_t length = (std::size_t(header[0]) << 24) | (std::size_t(header[1]) << 16) |
                               (std::size_t(header[2]) << 8) | std::size_t(header[3]);
    if (length > kMaxMessageSize)
        return Received::Broken;
    message.clear();
    while (message.size() < length) {
        const std::size_t received = message.size();
        const std::size_t step = std::min(kReadStep, length - received);
        message.resize(received + step);
        if (receiveAll(socket, message.data() + received, step) != static_cast<ssize_t>(step))
            return Received::Broken;
    }
    return Received::Message;
}

} // namespace fvpipe
