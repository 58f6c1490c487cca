#include "pipe/Framing.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

namespace fvpipe {

namespace {

const std::size_t kHeaderSize = 4;
// A length is only the peer's word: the message grows by this much as its
// bytes arrive, so a length whose bytes never come costs no memory.
const std::size_t kReadStep = std::size_t(1) << 20;

// Until the socket takes bytes, at most one slice.
void waitUntilWritable(int socket)
{
    pollfd watched = {socket, POLLOUT, 0};
    ::poll(&watched, 1, static_cast<int>(kWaitSlice.count()));
}

enum class ReadEnd { Complete, EndOfStream, Failed, Silent, Abandoned };
enum class Wait { Ready, Silent, Abandoned };

// Whether a byte can be read before the peer has been silent for the limit.
// A byte already there is taken without asking; otherwise `keepWaiting`, when
// given, is asked before each slice.
Wait waitForBytes(int socket, SilenceLimit silenceLimit, const KeepWaiting* keepWaiting)
{
    const bool limited = silenceLimit >= SilenceLimit::zero();
    if (!limited && !keepWaiting)
        return Wait::Ready;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point silentSince = Clock::now();
    pollfd watched = {socket, POLLIN, 0};
    SilenceLimit wait = SilenceLimit::zero();
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<SilenceLimit::rep>(wait.count(), INT_MAX)));
        if (ready < 0 && errno == EINTR)
            continue;
        // A failed poll leaves the failure to the read.
        if (ready != 0)
            return Wait::Ready;
        wait = keepWaiting ? kWaitSlice : silenceLimit;
        if (limited) {
            const SilenceLimit left =
                silenceLimit - std::chrono::duration_cast<SilenceLimit>(Clock::now() - silentSince);
            if (left <= SilenceLimit::zero())
                return Wait::Silent;
            wait = std::min(wait, left);
        }
        if (keepWaiting && !(*keepWaiting)())
            return Wait::Abandoned;
    }
}

// Reads `size` bytes unless the stream ends, a read fails or the peer falls
// silent first; `received` counts the bytes read. `keepWaiting` is asked only
// until the first byte has come.
ReadEnd receiveAll(int socket, char* data, std::size_t size, SilenceLimit silenceLimit, const KeepWaiting* keepWaiting,
                   std::size_t& received)
{
    received = 0;
    while (received < size) {
        switch (waitForBytes(socket, silenceLimit, received == 0 ? keepWaiting : nullptr)) {
        case Wait::Ready:
            break;
        case Wait::Silent:
            return ReadEnd::Silent;
        case Wait::Abandoned:
            return ReadEnd::Abandoned;
        }
        const ssize_t got = ::recv(socket, data + received, size - received, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadEnd::Failed;
        }
        if (got == 0)
            return ReadEnd::EndOfStream;
        received += static_cast<std::size_t>(got);
    }
    return ReadEnd::Complete;
}

} // namespace

Sent sendPart(int socket, const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting)
{
    if (message.size() > kMaxMessageSize) {
        errno = EMSGSIZE;
        return Sent::Failed;
    }
    const auto length = static_cast<std::uint32_t>(message.size());
    char header[kHeaderSize] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                                static_cast<char>(length >> 8), static_cast<char>(length)};
    const std::size_t frameSize = kHeaderSize + message.size();
    while (sent < frameSize) {
        iovec parts[2];
        int count = 0;
        if (sent < kHeaderSize)
            parts[count++] = {header + sent, kHeaderSize - sent};
        const std::size_t from = sent < kHeaderSize ? 0 : sent - kHeaderSize;
        if (from < message.size())
            parts[count++] = {const_cast<char*>(message.data()) + from, message.size() - from};
        msghdr written = {};
        written.msg_iov = parts;
        written.msg_iovlen = static_cast<std::size_t>(count);
        const ssize_t got = ::sendmsg(socket, &written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (got > 0) {
            sent += static_cast<std::size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return Sent::Failed;
        if (keepWaiting && !keepWaiting())
            return Sent::GivenUp;
        waitUntilWritable(socket);
    }
    return Sent::Whole;
}

bool sendFrame(int socket, const std::string& message)
{
    std::size_t sent = 0;
    return sendPart(socket, message, sent) == Sent::Whole;
}

Received receiveFrame(int socket, std::string& message, SilenceLimit silenceLimit, const KeepWaiting& keepWaiting)
{
    unsigned char header[kHeaderSize];
    std::size_t received = 0;
    switch (receiveAll(socket, reinterpret_cast<char*>(header), kHeaderSize, silenceLimit,
                       keepWaiting ? &keepWaiting : nullptr, received)) {
    case ReadEnd::Complete:
        break;
    case ReadEnd::EndOfStream:
        return received == 0 ? Received::EndOfStream : Received::Broken;
    case ReadEnd::Failed:
        return Received::Broken;
    case ReadEnd::Silent:
        return Received::Silent;
    case ReadEnd::Abandoned:
        return Received::Abandoned;
    }
    const std::size_t length = (std::size_t(header[0]) << 24) | (std::size_t(header[1]) << 16) |
                               (std::size_t(header[2]) << 8) | std::size_t(header[3]);
    if (length > kMaxMessageSize)
        return Received::Broken;
    message.clear();
    while (message.size() < length) {
        const std::size_t before = message.size();
        const std::size_t step = std::min(kReadStep, length - before);
        message.resize(before + step);
        switch (receiveAll(socket, message.data() + before, step, silenceLimit, nullptr, received)) {
        case ReadEnd::Complete:
            break;
        case ReadEnd::Silent:
            return Received::Silent;
        case ReadEnd::EndOfStream:
        case ReadEnd::Failed:
        case ReadEnd::Abandoned:
            return Received::Broken;
        }
    }
    return Received::Message;
}

} // namespace fvpipe
