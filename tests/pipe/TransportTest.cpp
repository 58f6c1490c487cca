#include "pipe/ControlStrings.h"
#include "pipe/Framing.h"
#include "pipe/ServerConnection.h"
#include "pipe/SocketPath.h"

#include "tests/pipe/Bytes.h"
#include "tests/pipe/RawSockets.h"
#include "tests/pipe/ServedPipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

using fvpipe::test::lengthPrefix;
using fvpipe::test::outcomeOf;
using fvpipe::test::RecordingCallback;
using fvpipe::test::ServedPipe;

namespace {

// Bytes that differ from one position to the next, so a cut or a shift shows.
std::string patterned(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// The text of what SendMessage raised, or "" when it returned.
std::string sendFailure(fvpipe::IServerConnection& connection, const std::string& message)
{
    try {
        connection.SendMessage(message);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// The application's end of a link whose plug-in end, `served`, the test
// works by hand.
struct HandServedLink
{
    explicit HandServedLink(fvpipe::SilenceLimit silenceLimit = fvpipe::kWaitForEver)
        : name(fvpipe::test::uniquePipeName())
        , listener(fvpipe::makeSocketFolder() ? fvpipe::test::rawListen(fvpipe::socketPath(name)) : -1)
        , connection(fvpipe::ConnectToServer(name, silenceLimit))
        , served(::accept(listener, nullptr, nullptr))
    {
    }
    ~HandServedLink()
    {
        connection.reset();
        ::close(served);
        ::close(listener);
        ::unlink(fvpipe::socketPath(name).c_str());
    }

    const std::string name;
    const int listener;
    std::unique_ptr<fvpipe::IServerConnection> connection;
    const int served;
};

mode_t permissions(const std::string& path)
{
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// Frames that end or lie where a whole message was due.
struct BrokenFrame
{
    const char* what;
    std::string bytes;
};
const BrokenFrame kBrokenFrames[] = {
    {"a length over 1 GiB", lengthPrefix((1u << 30) + 1)},
    {"an end inside the message", lengthPrefix(100) + std::string(10, 'x')},
    {"an end inside the length", lengthPrefix(100).substr(0, 2)},
};

} // namespace

TEST(PipeFraming, PutsTheBigEndianLengthBeforeEachMessage)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const std::string large(0x010203, 'x');
    std::thread writer([&] {
        fvpipe::sendFrame(ends[0], "hello");
        fvpipe::sendFrame(ends[0], "");
        fvpipe::sendFrame(ends[0], large);
        ::close(ends[0]);
    });
    std::string wire(13 + 4 + large.size() + 1, '\0');
    const ssize_t size = ::recv(ends[1], wire.data(), wire.size(), MSG_WAITALL);
    writer.join();
    ::close(ends[1]);
    ASSERT_EQ(size, static_cast<ssize_t>(wire.size() - 1));
    EXPECT_EQ(fvpipe::test::toHex(wire.substr(0, 17)), "00 00 00 05 68 65 6c 6c 6f 00 00 00 00 00 01 02 03");
}

// The peak of this process's resident memory.
long peakMemoryKiB()
{
    rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(PipeFraming, ALengthWhoseBytesNeverComeCostsNoMemory)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ASSERT_TRUE(fvpipe::test::rawWrite(ends[0], lengthPrefix(1u << 30) + std::string(1000, 'x')));
    ::close(ends[0]);
    const long before = peakMemoryKiB();
    std::string message;
    EXPECT_EQ(fvpipe::receiveFrame(ends[1], message), fvpipe::Received::Broken);
    ::close(ends[1]);
    EXPECT_LT(peakMemoryKiB() - before, 64 * 1024);
}

// A wait for a message may be given up between silent slices, before the
// message begins or in its middle: what came stays with the reader, and the
// next wait reads on from there, so the stream stays in step; and the silence
// limit holds however often the wait goes on.
TEST(PipeFraming, AWaitGivenUpInTheMiddleOfAMessageReadsOnFromThereNextTime)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    fvpipe::FrameReader reader;
    std::string message;
    int asked = 0;
    EXPECT_EQ(reader.receive(ends[1], message, fvpipe::kWaitForEver, [&] { return ++asked < 3; }),
              fvpipe::Received::Abandoned);
    EXPECT_EQ(asked, 3);

    const std::string frame = lengthPrefix(5) + "hello" + lengthPrefix(3) + "bye";
    // Given up once inside the length, once inside the body.
    for (const auto& [from, size] : {std::pair<std::size_t, std::size_t>{0, 2}, {2, 4}}) {
        ASSERT_TRUE(fvpipe::test::rawWrite(ends[0], frame.substr(from, size)));
        EXPECT_EQ(reader.receive(ends[1], message, std::chrono::seconds(5), [] { return false; }),
                  fvpipe::Received::Abandoned)
            << from;
        EXPECT_TRUE(reader.midMessage()) << from;
    }
    ASSERT_TRUE(fvpipe::test::rawWrite(ends[0], frame.substr(6)));
    EXPECT_EQ(reader.receive(ends[1], message), fvpipe::Received::Message);
    EXPECT_EQ(message, "hello");
    EXPECT_EQ(reader.receive(ends[1], message), fvpipe::Received::Message);
    EXPECT_EQ(message, "bye");

    EXPECT_EQ(reader.receive(ends[1], message, std::chrono::milliseconds(300), [] { return true; }),
              fvpipe::Received::Silent);
    ::close(ends[0]);
    ::close(ends[1]);
}

// Sizes around the old 4096-byte read chunks, where messages used to hang or be cut.
TEST(PipeTransport, MessagesOfAnySizeArriveWholeWithOneReplyEach)
{
    RecordingCallback callback;
    ServedPipe pipe(callback);
    auto connection = fvpipe::ConnectToServer(pipe.name());
    const std::size_t sizes[] = {1, 4095, 4096, 8192, 1 << 20};
    for (std::size_t size : sizes)
        EXPECT_TRUE(connection->SendMessage(patterned(size)) == patterned(size)) << size;
    EXPECT_EQ(connection->SendMessage(fvpipe::kCloseConnection), "");
    connection.reset();
    EXPECT_EQ(outcomeOf(pipe.finish()), "client_exited");

    const std::vector<std::string> received = callback.messages();
    ASSERT_EQ(received.size(), std::size(sizes));
    for (std::size_t i = 0; i < received.size(); ++i)
        EXPECT_TRUE(received[i] == patterned(sizes[i])) << sizes[i];
}

TEST(PipeTransport, ControlStrings)
{
    RecordingCallback callback([](const std::string& message) {
        return std::make_tuple(message == "quiet" ? std::string() : message, std::exception_ptr());
    });
    ServedPipe pipe(callback);
    auto connection = fvpipe::ConnectToServer(pipe.name());
    EXPECT_EQ(connection->SendMessage("quiet"), fvpipe::kNothingToSend);
    const std::string almostClose = fvpipe::kCloseConnection.substr(0, 12);
    EXPECT_EQ(connection->SendMessage(almostClose), almostClose);
    // Only the first 13 bytes are compared.
    EXPECT_EQ(connection->SendMessage(fvpipe::kCloseConnection + "now"), "");
    connection.reset();
    EXPECT_EQ(outcomeOf(pipe.finish()), "client_exited");
    EXPECT_EQ(callback.messages(), (std::vector<std::string>{"quiet", almostClose}));
}

// The failure's reply goes first, then the connection closes; a later send
// fails in words, never through SIGPIPE.
TEST(PipeTransport, CallbackFailureSendsItsReplyThenCloses)
{
    std::signal(SIGPIPE, SIG_DFL);
    RecordingCallback callback([](const std::string&) {
        return std::make_tuple(std::string("error reply"),
                               std::make_exception_ptr(std::runtime_error("request failed")));
    });
    ServedPipe pipe(callback);
    auto connection = fvpipe::ConnectToServer(pipe.name());
    EXPECT_EQ(connection->SendMessage("request"), "error reply");
    EXPECT_EQ(outcomeOf(pipe.finish()), "runtime_error: request failed");
    EXPECT_EQ(sendFailure(*connection, "next"), "send_MessageToServer:Can't send message to server");
}

TEST(PipeTransport, StaleSocketIsReplacedAndTheSocketIsPrivate)
{
    const std::string name = fvpipe::test::uniquePipeName();
    const std::string path = fvpipe::socketPath(name);
    ASSERT_TRUE(fvpipe::makeSocketFolder());
    ::close(fvpipe::test::rawListen(path));

    RecordingCallback callback;
    // Twice with one name: the second run binds again where the first one was.
    for (int run = 0; run < 2; ++run) {
        ServedPipe pipe(callback, name);
        EXPECT_EQ(permissions(path), 0600u);
        EXPECT_EQ(permissions(fvpipe::socketFolder()), 0700u);
        auto connection = fvpipe::ConnectToServer(name);
        EXPECT_EQ(connection->SendMessage("ping"), "ping");
        connection.reset();
        EXPECT_EQ(outcomeOf(pipe.finish()), "client_exited");
    }
    struct stat status;
    EXPECT_NE(::lstat(path.c_str(), &status), 0) << "the socket file outlives its run";
}

TEST(PipeTransport, ConnectingFailsAtOnceWithoutAListeningSocketOfThisUser)
{
    ASSERT_TRUE(fvpipe::makeSocketFolder());
    const std::string nothing = fvpipe::test::uniquePipeName();
    const std::string plainFile = fvpipe::test::uniquePipeName();
    std::ofstream(fvpipe::socketPath(plainFile)) << "not a socket";
    const std::string stale = fvpipe::test::uniquePipeName();
    ::close(fvpipe::test::rawListen(fvpipe::socketPath(stale)));
    // A link to a live socket of this user is not that socket.
    const std::string live = fvpipe::test::uniquePipeName();
    const int listener = fvpipe::test::rawListen(fvpipe::socketPath(live));
    const std::string link = fvpipe::test::uniquePipeName();
    ::symlink(fvpipe::socketPath(live).c_str(), fvpipe::socketPath(link).c_str());

    for (const std::string& name : {nothing, plainFile, stale, link}) {
        try {
            fvpipe::ConnectToServer(name);
            ADD_FAILURE() << name << " connected";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "connect_server:Can't connect to socket") << name;
        }
    }
    ::close(listener);
    for (const std::string& name : {plainFile, stale, live, link})
        ::unlink(fvpipe::socketPath(name).c_str());
}

TEST(PipeTransport, ServerTreatsBrokenFramesAsAFailedRead)
{
    for (const BrokenFrame& frame : kBrokenFrames) {
        SCOPED_TRACE(frame.what);
        RecordingCallback callback;
        ServedPipe pipe(callback);
        const int socket = fvpipe::test::rawConnect(pipe.socketPath());
        ASSERT_GE(socket, 0);
        fvpipe::test::rawWrite(socket, frame.bytes);
        ::shutdown(socket, SHUT_WR);
        EXPECT_EQ(outcomeOf(pipe.finish()), "network_error: connect:Can't recv connection");
        EXPECT_TRUE(callback.messages().empty());
        ::close(socket);
    }
}

TEST(PipeTransport, ClientTreatsBrokenFramesAsABrokenPipe)
{
    for (const BrokenFrame& frame : kBrokenFrames) {
        SCOPED_TRACE(frame.what);
        const HandServedLink link;
        fvpipe::test::rawWrite(link.served, frame.bytes);
        ::shutdown(link.served, SHUT_WR);
        EXPECT_EQ(sendFailure(*link.connection, "request"), "receive_MessageFromServer:Broken pipe");
    }
}

// A reply may come slowly, in parts; only a pause of the whole limit fails it.
TEST(PipeTransport, AReplyFailsOnlyWhenItFallsSilentForTheLimit)
{
    using std::chrono::milliseconds;
    HandServedLink link(milliseconds(1000));
    std::thread plugin([&link] {
        std::string request;
        fvpipe::receiveFrame(link.served, request);
        // Longer than the limit in all, never as long between two parts.
        const std::string reply = lengthPrefix(6) + "abcdef";
        for (const std::size_t start : {0, 3, 6}) {
            fvpipe::test::rawWrite(link.served, reply.substr(start, 3));
            std::this_thread::sleep_for(milliseconds(400));
        }
        fvpipe::test::rawWrite(link.served, reply.substr(9));
        // The next request is never answered.
        fvpipe::receiveFrame(link.served, request);
        fvpipe::receiveFrame(link.served, request);
    });
    EXPECT_EQ(link.connection->SendMessage("first"), "abcdef");
    EXPECT_EQ(sendFailure(*link.connection, "second"), "receive_MessageFromServer:No reply for 1000 ms");
    link.connection.reset();
    plugin.join();
}

// A message may be taken slowly, in parts; only a server that takes nothing of
// it for the whole limit, as a hung one does, fails the send.
TEST(PipeTransport, ASendFailsOnlyWhenTheServerTakesNothingForTheLimit)
{
    using std::chrono::milliseconds;
    HandServedLink link(milliseconds(1000));
    const std::string large = patterned(1 << 20);
    std::thread plugin([&] {
        // Longer than the limit in all, never as long between two parts.
        std::string part(512 << 10, '\0');
        std::size_t taken = 0;
        while (taken < 4 + large.size()) {
            std::this_thread::sleep_for(milliseconds(400));
            const ssize_t got = ::recv(link.served, part.data(), std::min(part.size(), 4 + large.size() - taken), 0);
            if (got <= 0)
                return;
            taken += static_cast<std::size_t>(got);
        }
        fvpipe::sendFrame(link.served, "taken");
        // The next message is never taken.
    });
    EXPECT_EQ(link.connection->SendMessage(large), "taken");
    EXPECT_EQ(sendFailure(*link.connection, large), "send_MessageToServer:Nothing taken for 1000 ms");
    link.connection.reset();
    plugin.join();
}

// A reply given up on is still owed: it is read and dropped before the next
// message's own, and the end of the stream ends every owed reply at once.
TEST(PipeTransport, AReplyGivenUpOnIsDroppedBeforeTheNextMessagesOwn)
{
    HandServedLink link;
    std::promise<void> gaveUp;
    std::thread plugin([&] {
        std::string request;
        fvpipe::receiveFrame(link.served, request);
        gaveUp.get_future().wait();
        fvpipe::sendFrame(link.served, "reply to " + request);
        fvpipe::receiveFrame(link.served, request);
        fvpipe::sendFrame(link.served, "reply to " + request);
        // The next two are never answered.
        fvpipe::receiveFrame(link.served, request);
        fvpipe::receiveFrame(link.served, request);
        ::shutdown(link.served, SHUT_WR);
    });
    const auto giveUp = [] { return false; };
    EXPECT_THROW(link.connection->SendMessage("first", giveUp), fvpipe::wait_abandoned);
    gaveUp.set_value();
    EXPECT_EQ(link.connection->SendMessage("second"), "reply to second");
    EXPECT_THROW(link.connection->SendMessage("third", giveUp), fvpipe::wait_abandoned);
    EXPECT_EQ(link.connection->SendMessage("fourth"), "");
    link.connection.reset();
    plugin.join();
}

// A plug-in stopped in the middle of a reply is given up as one that sent
// none of it: what came stays, and once the plug-in goes on the rest is read
// and dropped before the next message's own.
TEST(PipeTransport, AReplyStoppedInItsMiddleIsGivenUpAndReadOnOnceItGoesOn)
{
    HandServedLink link(std::chrono::seconds(60));
    const std::string reply = lengthPrefix(1 << 20) + patterned(1 << 20);
    std::atomic<bool> partSent{false};
    std::promise<void> goOn;
    std::thread plugin([&] {
        std::string request;
        fvpipe::receiveFrame(link.served, request);
        fvpipe::test::rawWrite(link.served, reply.substr(0, 1000));
        partSent = true;
        goOn.get_future().wait();
        fvpipe::test::rawWrite(link.served, reply.substr(1000));
        fvpipe::receiveFrame(link.served, request);
        fvpipe::sendFrame(link.served, "reply to " + request);
    });
    // Waits on until the part has come, then gives up.
    int slicesAfterThePart = 0;
    const auto untilThePartCame = [&] { return !partSent || ++slicesAfterThePart < 2; };
    std::future<std::string> first = std::async(std::launch::async, [&] {
        try {
            return "reply of " + std::to_string(link.connection->SendMessage("first", untilThePartCame).size());
        } catch (const fvpipe::wait_abandoned&) {
            return std::string("given up");
        }
    });
    const bool gaveUpInTime = first.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    goOn.set_value();
    EXPECT_TRUE(gaveUpInTime) << "the wait for a reply under way went on after it was given up";
    EXPECT_EQ(first.get(), "given up");
    EXPECT_EQ(link.connection->SendMessage("second"), "reply to second");
    link.connection.reset();
    plugin.join();
}

// A reply given up on and the next message, each larger than the socket holds:
// the server sends the reply while the message is on its way, so each end
// would wait in its send for the other for ever, were the reply not read and
// dropped as it comes.
TEST(PipeTransport, AnOwedReplyAndTheNextMessageCrossHoweverLargeBoth)
{
    HandServedLink link;
    const std::string large = patterned(8 << 20);
    std::promise<void> gaveUp;
    std::thread plugin([&] {
        std::string request;
        fvpipe::receiveFrame(link.served, request);
        gaveUp.get_future().wait();
        // The owed reply goes once the next message has begun.
        char first;
        ::recv(link.served, &first, 1, MSG_PEEK);
        fvpipe::sendFrame(link.served, large);
        if (fvpipe::receiveFrame(link.served, request) == fvpipe::Received::Message)
            fvpipe::sendFrame(link.served, request == large ? "the whole message" : "another message");
    });
    EXPECT_THROW(link.connection->SendMessage("first", [] { return false; }), fvpipe::wait_abandoned);
    gaveUp.set_value();
    std::future<std::string> reply = std::async(std::launch::async, [&] {
        try {
            return link.connection->SendMessage(large);
        } catch (const std::runtime_error& e) {
            return std::string("failed: ") + e.what();
        }
    });
    const bool crossed = reply.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Frees both ends of a deadlock.
    ::shutdown(link.served, SHUT_RDWR);
    EXPECT_TRUE(crossed) << "each end waits in its send for the other";
    EXPECT_EQ(reply.get(), "the whole message");
    link.connection.reset();
    plugin.join();
}
