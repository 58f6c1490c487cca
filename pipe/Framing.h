#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fvpipe {

// Every message on the socket, control strings included, goes as a 4-byte
// big-endian length followed by its bytes, so no reader waits for bytes that
// are not coming and none cuts a message that arrives in parts.

// The bytes of the length.
constexpr std::size_t kLengthSize = 4;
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

enum class Written {
    Whole,  // every byte of the message's frame is on the socket
    Full,   // the socket takes no more for now; `sent` tells how far it got
    Failed, // the socket failed, or the message is too long (EMSGSIZE); errno says why
};
// Writes what the socket takes now of the frame of `message` (its length,
// then its bytes) from frame byte `sent` on, without waiting; `sent` moves on
// with every write. A closed peer fails the write with EPIPE instead of
// raising SIGPIPE.
Written writeFrame(int socket, const std::string& message, std::size_t& sent);

// Sends one whole message, waiting as long as that takes; false when it is too
// long (EMSGSIZE) or the socket failed.
bool sendFrame(int socket, const std::string& message);

enum class Received {
    Message,     // `message` holds one whole message
    EndOfStream, // the peer closed its end between messages
    Broken,      // a failed read, an end inside a message, or a refused length
    Silent,      // no byte came within the silence limit
    Abandoned,   // `keepWaiting` said no; what came of the message stays with its reader
};

// Gathers the messages of a socket as their bytes come, never reading beyond
// the message under way. What has come of a message stays until its rest
// comes, so its reader may turn to other work between any two of its bytes.
class FrameReader
{
public:
    enum class Read {
        Whole,       // `message` holds one whole message
        Pending,     // the socket holds no more of it for now
        EndOfStream, // the peer closed its end between messages
        Broken,      // as Received::Broken
    };
    // Reads what the socket holds, without waiting, up to the end of one message.
    Read readAvailable(int socket, std::string& message);
    // Waits for the bytes of one whole message, each within the silence limit,
    // for as long as `keepWaiting`, asked between slices, says so: a peer
    // stopped in the middle of a message is given up as one that sent none of it.
    Received receive(int socket, std::string& message, SilenceLimit silenceLimit = kWaitForEver,
                     const KeepWaiting& keepWaiting = {});

    // Part of a message has come: its rest is due before any other message.
    bool midMessage() const { return m_lengthRead > 0; }
    // Every byte read so far.
    std::uint64_t bytesRead() const { return m_bytesRead; }

private:
    void startNextMessage();

    unsigned char m_length[kLengthSize] = {};
    std::size_t m_lengthRead = 0;
    std::size_t m_size = 0;
    // Grown as the bytes come.
    std::string m_body;
    std::size_t m_bodyRead = 0;
    std::uint64_t m_bytesRead = 0;
};

// One whole message, read by a reader of its own, which goes with it: so the
// wait cannot be given up.
Received receiveFrame(int socket, std::string& message, SilenceLimit silenceLimit = kWaitForEver);

} // namespace fvpipe
