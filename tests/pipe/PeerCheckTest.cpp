#include "pipe/ServerConnection.h"
#include "pipe/SocketPath.h"

#include "tests/pipe/RawSockets.h"
#include "tests/pipe/ServedPipe.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

using fvpipe::test::RecordingCallback;
using fvpipe::test::ServedPipe;

// A process of another user that reaches the socket is closed on, unread,
// and the server goes on waiting for its own peer.
TEST(PipePeers, ServerRefusesAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting as another user needs root";
    RecordingCallback callback;
    ServedPipe pipe(callback);
    const int intruder = fvpipe::test::asNobody([&] { return fvpipe::test::rawConnect(pipe.socketPath()); });
    ASSERT_GE(intruder, 0);
    fvpipe::test::rawWrite(intruder, fvpipe::test::lengthPrefix(5) + "hello");
    char reply;
    const ssize_t answered = ::recv(intruder, &reply, 1, 0);
    ::close(intruder);
    ASSERT_LE(answered, 0) << "the intruder was served";

    auto connection = fvpipe::ConnectToServer(pipe.name());
    EXPECT_EQ(connection->SendMessage("own"), "own");
    EXPECT_EQ(callback.messages(), std::vector<std::string>{"own"});
}

// Either half of "of this user" missing is enough to refuse: the listening
// process, or the socket file.
TEST(PipePeers, ClientRefusesASocketOrServerOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    ASSERT_TRUE(fvpipe::makeSocketFolder());
    const std::string foreignServer = fvpipe::test::uniquePipeName();
    const std::string foreignFile = fvpipe::test::uniquePipeName();
    // Root's socket folder: the path names its user, so it is made here.
    const std::string foreignServerPath = fvpipe::socketPath(foreignServer);
    const int foreignListener = fvpipe::test::asNobody([&] { return fvpipe::test::rawListen(foreignServerPath); });
    const int ownListener = fvpipe::test::rawListen(fvpipe::socketPath(foreignFile));
    ASSERT_GE(foreignListener, 0);
    ASSERT_GE(ownListener, 0);
    ASSERT_EQ(::chown(fvpipe::socketPath(foreignFile).c_str(), 65534, 65534), 0);

    for (const std::string& name : {foreignServer, foreignFile}) {
        try {
            fvpipe::ConnectToServer(name);
            ADD_FAILURE() << name << " connected";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "connect_server:Can't connect to socket") << name;
        }
        ::unlink(fvpipe::socketPath(name).c_str());
    }
    ::close(foreignListener);
    ::close(ownListener);
}
