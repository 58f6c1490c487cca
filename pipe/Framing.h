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

// Asked after every silent slice of a wait for a message that has not begun:
// false gives the wait up. Never asked once a message's first byte has come, so
// nothing is left half read.
using KeepWaiting = std::function<bool()>;
constexpr std::chrono::milliseconds kWaitSlice{100};

// Sends one whole message; false when it is too long or the socket failed,
// errno then saying why. A closed peer fails the send with EPIPE instead of
// raising SIGPIPE.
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
