#pragma once

#include "pipe/Framing.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace fvpipe {

// A reply given up before it was whole, at its reader's wish: the server still owes it.
class wait_abandoned : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The application's end of the pipe.
class LocalSocketClient
{
public:
    // Connects once, without waiting for the server; raises std::runtime_error.
    virtual void connect_server() = 0;
    // Sends the message, waiting while the socket is full for as long as
    // `keepWaiting` says so: false when given up. Raises std::runtime_error
    // when the message cannot be sent.
    virtual bool send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting = {}) = 0;
    // The reply to the last message sent, or "" when the server closed the
    // connection; raises wait_abandoned when `keepWaiting` said no before the
    // reply was whole.
    virtual std::string receive_MessageFromServer(const KeepWaiting& keepWaiting = {}) = 0;

protected:
    ~LocalSocketClient() = default;
};

// Replies come in the order of their messages. One whose wait was given up is
// still owed: it is read and dropped before the next message's own, and while
// a send waits for room on the socket, so that the server is never stuck
// sending it to an end that is stuck sending to the server, however large
// both are. A reply given up after its first byte is read on from where it
// stood, and a message given up after its first byte is finished before the
// next one goes, so the frames stay whole.
class LocalSocketClientImpl final : public LocalSocketClient
{
public:
    // A reply that falls silent for longer than `replySilenceLimit` fails, and
    // so does a send that the server takes nothing of for as long.
    explicit LocalSocketClientImpl(const std::string& pipeName, SilenceLimit replySilenceLimit = kWaitForEver);
    ~LocalSocketClientImpl();

    LocalSocketClientImpl(const LocalSocketClientImpl&) = delete;
    LocalSocketClientImpl& operator=(const LocalSocketClientImpl&) = delete;

    // Connects only to a socket of this user in the private socket folder,
    // served by a process of this user.
    void connect_server() override;
    // Both do nothing (the reply is "") until connected.
    bool send_MessageToServer(const std::string& message, const KeepWaiting& keepWaiting = {}) override;
    std::string receive_MessageFromServer(const KeepWaiting& keepWaiting = {}) override;

    // Reads and drops what has come of the owed replies, without waiting for more.
    void dropArrivedReplies() { dropArrived(0); }
    // Replies owed for the messages sent, from their first byte on; any thread may ask.
    std::size_t owedReplies() const { return m_owedReplies; }

    using Clock = std::chrono::steady_clock;
    // When a message last began, a byte last went out or came in; any thread may ask.
    Clock::time_point lastTraffic() const { return Clock::time_point(Clock::duration(m_lastTraffic.load())); }

private:
    // The frame of `message` from byte `sent` on.
    bool sendFrom(const std::string& message, std::size_t& sent, const KeepWaiting& keepWaiting);
    // Waits a slice for room on the socket, reading meanwhile what comes of
    // the replies owed for messages before the one under way.
    void waitForRoom();
    // Reads what has come without waiting, dropping whole replies while more
    // than `kept` are owed.
    void dropArrived(std::size_t kept);
    void noteTraffic() { m_lastTraffic = Clock::now().time_since_epoch().count(); }

    int m_socket = -1;
    bool m_connected = false;
    std::string m_socketPath;
    SilenceLimit m_replySilenceLimit;
    // A message given up after its first byte, and how far it got.
    std::optional<std::string> m_unsent;
    std::size_t m_unsentFrom = 0;
    FrameReader m_reader;
    // The server closed its end: nothing more comes.
    bool m_endOfStream = false;
    std::atomic<std::size_t> m_owedReplies{0};
    std::atomic<Clock::rep> m_lastTraffic{0};
};

} // namespace fvpipe
