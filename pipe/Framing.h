#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace fvpipe {

// Every message on the socket, control strings included, goes as a 4-byte
// big-endian length followed by its bytes, so no reader waits for bytes that
// are not coming and none cuts a message that arrives in parts.

// Longer messages are refused by both the sender and the reader.
constexpr std::size_t kMaxMessageSize = std::size_t(1) << 30;

// How long a reader waits for each next byte; kWaitForEver never gives up.
using SilenceLimit = std::chrono::milliseconds;
constexpr SilenceLimit kWaitForEver{-1};

// Asked whenever a wait would go on, before each slice of it: false gives the
// wait up. A read asks only until a message's first byte has come, so nothing
// is left half read.
using KeepWaiting = std::function<bool()>;
constexpr std::chrono::milliseconds kWaitSlice{100};

enum class Sent {
    Whole,   // every byte of the message's frame is on the socket
    GivenUp, // `keepWaiting` said no while the socket was full; `sent` tells how far it got
    Failed,  // the socket failed, or the message is too long (EMSGSIZE); errno says why
};
// Writes the frame of `message` (its length, then its bytes) from frame byte
// `sent` on as the socket takes it, waiting while the socket is full for as
// long as `keepWaiting` says so (without it, for ever); `sent` moves on with
// every write. A closed peer fails the send with EPIPE instead of raising SIGPIPE.
Sent sendPart(int socket, const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting = {});

// Sends one whole message, waiting as long as that takes; false when it is too
// long (EMSGSIZE) or the socket failed.
bool sendFrame(int socket, const std::string& message);

enum class Received {
    Message,     // `message` holds one whole message
    EndOfStream, // the peer closed its end between messages
    Broken,      // a failed read, an end inside a message, or a refused length
    Silent,      // no byte came within the silence limit
    Abandoned,   // `keepWaiting` said no before the message began; nothing was read
};
Received receiveFrame(int socket, std::string& message, SilenceLimit silenceLimit = kWaitForEver,
                      const KeepWaiting& keepWaiting = {});

} // namespace fvpipe
