/*
 * Moves length-prefixed messages over a socket in both directions. Each write or read takes only
 * what the socket allows at once and records its progress, in the caller's `sent` or in the
 * FrameReader, so that the next call resumes there. The blocking calls, sendFrame and receive,
 * loop over these steps and poll in between. Both directions refuse a length above
 * kMaxMessageSize.
 */
#include "pipe/Framing.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

namespace fvpipe {

namespace {

// A length is only the peer's word: the message grows by this much as its
// bytes arrive, so a length whose bytes never come costs no memory.
const std::size_t kReadStep = std::size_t(1) << 20;

enum class Wait { Ready, Silent, Abandoned };

// Until a byte can be read, the peer has been silent for the limit, or
// `keepWaiting`, when given, asked before each slice, says no.
Wait waitForBytes(int socket, SilenceLimit silenceLimit, const KeepWaiting* keepWaiting)
{
    using Clock = std::chrono::steady_clock;
    // The silence is measured afresh in each call, and receive calls again after every arrival, so
    // the limit bounds a gap between bytes and not a whole message.
    const Clock::time_point silentSince = Clock::now();
    pollfd watched = {socket, POLLIN, 0};
    for (;;) {
        // Without keepWaiting the wait is negative, which poll takes as endless; with it, the wait
        // is cut into slices so that the question is asked again.
        SilenceLimit wait = keepWaiting ? kWaitSlice : kWaitForEver;
        if (silenceLimit >= SilenceLimit::zero()) {
            const SilenceLimit left =
                silenceLimit - std::chrono::duration_cast<SilenceLimit>(Clock::now() - silentSince);
            if (left <= SilenceLimit::zero())
                return Wait::Silent;
            // With a limit of 250 ms and 200 ms gone, 50 ms are left, so the slice of 100 shrinks
            // to 50.
            wait = wait < SilenceLimit::zero() ? left : std::min(wait, left);
        }
        if (keepWaiting && !(*keepWaiting)())
            return Wait::Abandoned;
        // The count may exceed an int; a wait clamped here just times out and the loop goes round
        // again.
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<SilenceLimit::rep>(wait.count(), INT_MAX)));
        if (ready < 0 && errno == EINTR)
            continue;
        // A failed poll leaves the failure to the read.
        if (ready != 0)
            return Wait::Ready;
    }
}

// A read that takes what has come: the bytes read, 0 at the end of the
// stream, -1 with errno set.
ssize_t readNow(int socket, void* data, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::recv(socket, data, size, MSG_DONTWAIT);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

Written writeFrame(int socket, const std::string& message, std::size_t& sent)
{
    // Checked before the length is narrowed to 32 bits.
    if (message.size() > kMaxMessageSize) {
        errno = EMSGSIZE;
        return Written::Failed;
    }
    const auto length = static_cast<std::uint32_t>(message.size());
    // The most significant byte goes first: a length of 300 becomes 0, 0, 1, 44. The header is
    // rebuilt on each call, so a resumed write must pass the same message.
    char header[kLengthSize] = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                                static_cast<char>(length >> 8), static_cast<char>(length)};
    const std::size_t frameSize = kLengthSize + message.size();
    while (sent < frameSize) {
        iovec parts[2];
        int count = 0;
        // What is left of header and body goes out in one call. For a 10-byte message, `sent` of 2
        // gives 2 header bytes and the whole body; `sent` of 9 gives the body from byte 5 on.
        if (sent < kLengthSize)
            parts[count++] = {header + sent, kLengthSize - sent};
        const std::size_t from = sent < kLengthSize ? 0 : sent - kLengthSize;
        // An empty message has no body part; its frame is the header alone. The cast is needed
        // because iovec has no const pointer, though sendmsg only reads.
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
            return Written::Failed;
        return Written::Full;
    }
    return Written::Whole;
}

bool sendFrame(int socket, const std::string& message)
{
    std::size_t sent = 0;
    for (;;) {
        switch (writeFrame(socket, message, sent)) {
        case Written::Whole:
            return true;
        case Written::Failed:
            return false;
        case Written::Full:
            break;
        }
        // The result of the poll is not needed: after an interruption or a socket error, the next
        // writeFrame tries again and reports any failure.
        pollfd watched = {socket, POLLOUT, 0};
        ::poll(&watched, 1, -1);
    }
}

FrameReader::Read FrameReader::readAvailable(int socket, std::string& message)
{
    // Skipped when an earlier call has already read the length.
    while (m_lengthRead < kLengthSize) {
        const ssize_t got = readNow(socket, m_length + m_lengthRead, kLengthSize - m_lengthRead);
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Pending : Read::Broken;
        // The stream may end only before the first length byte; later it would cut a message
        // short.
        if (got == 0)
            return m_lengthRead == 0 ? Read::EndOfStream : Read::Broken;
        m_lengthRead += static_cast<std::size_t>(got);
        m_bytesRead += static_cast<std::uint64_t>(got);
        if (m_lengthRead == kLengthSize) {
            // The bytes are unsigned, so one of 128 or more is not sign-extended in the shift.
            m_size = (std::size_t(m_length[0]) << 24) | (std::size_t(m_length[1]) << 16) |
                     (std::size_t(m_length[2]) << 8) | std::size_t(m_length[3]);
            if (m_size > kMaxMessageSize)
                return Read::Broken;
        }
    }
    // A length of zero skips this loop and yields an empty message.
    while (m_bodyRead < m_size) {
        // Grows only once the last step is filled: a message of 2.5 MiB has its buffer at 1, 2 and
        // then 2.5 MiB. The final size is exactly m_size, so the body can be moved out untrimmed.
        if (m_bodyRead == m_body.size())
            m_body.resize(m_bodyRead + std::min(kReadStep, m_size - m_bodyRead));
        const ssize_t got = readNow(socket, m_body.data() + m_bodyRead, m_body.size() - m_bodyRead);
        if (got < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK ? Read::Pending : Read::Broken;
        if (got == 0)
            return Read::Broken;
        m_bodyRead += static_cast<std::size_t>(got);
        m_bytesRead += static_cast<std::uint64_t>(got);
    }
    message = std::move(m_body);
    startNextMessage();
    return Read::Whole;
}

Received FrameReader::receive(int socket, std::string& message, SilenceLimit silenceLimit,
                              const KeepWaiting& keepWaiting)
{
    for (;;) {
        switch (readAvailable(socket, message)) {
        case Read::Whole:
            return Received::Message;
        case Read::EndOfStream:
            return Received::EndOfStream;
        case Read::Broken:
            return Received::Broken;
        case Read::Pending:
            break;
        }
        // An empty keepWaiting becomes null, since calling an empty std::function throws.
        switch (waitForBytes(socket, silenceLimit, keepWaiting ? &keepWaiting : nullptr)) {
        case Wait::Ready:
            break;
        case Wait::Silent:
            return Received::Silent;
        case Wait::Abandoned:
            return Received::Abandoned;
        }
    }
}

// Leaves m_bytesRead alone, as it counts across messages.
void FrameReader::startNextMessage()
{
    m_lengthRead = 0;
    m_size = 0;
    // A moved-from string has unspecified contents, and readAvailable depends on the body's size
    // starting at zero.
    m_body = std::string();
    m_bodyRead = 0;
}

Received receiveFrame(int socket, std::string& message, SilenceLimit silenceLimit)
{
    FrameReader reader;
    return reader.receive(socket, message, silenceLimit);
}

} // namespace fvpipe
