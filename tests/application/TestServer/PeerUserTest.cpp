/*
 * Checks how the server finds out which user a TCP client belongs to, and that it turns away a
 * client of another user. The first test gives tableSocketOwner fixed tables in the text form of
 * Linux's /proc/net/tcp and /proc/net/tcp6. The second starts a real server, forks a child that
 * changes from root to another user and asks for a screenshot, then looks at the child's outcome,
 * the log and the disk. Each test is skipped where the byte order or the lack of root rules it
 * out.
 */
#include "application/TestServer/PeerUser.h"
#include "application/TestServer/TestServer.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QQuickView>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tables as a little-endian machine prints them: a server on 127.0.0.1:8080
// (1F90) and, besides its own sockets, the clients' ends.
const QByteArray ipv4Table = R"(
  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode
   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 8195 1 0000000000000000 100 0 0 10 0
   1: 0100007F:C350 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1000        0 91234 1 0000000000000000 20 4 30 10 -1
   2: 0100007F:1F90 0100007F:C350 01 00000000:00000000 00:00000000 00000000     0        0 91235 1 0000000000000000 20 4 31 10 -1
   3: 0200007F:C350 0100007F:1F90 01 00000000:00000000 00:00000000 00000000    33        0 91236 1 0000000000000000 20 4 30 10 -1
   4: 0100007F:C351 0100007F:1F90 06 00000000:00000000 03:00001770 00000000     0        0 0 3 0000000000000000
)";
// An IPv6 address is printed as four 32-bit words, each in the machine's byte order. So the
// 0000FFFF word of an IPv4-mapped address reads FFFF0000, and ::1 ends in 01000000. The ports are
// plain hexadecimal: C352 is 50002 and C353 is 50003.
const QByteArray ipv6Table = R"(
  sl  local_address                         remote_address                        st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode
   0: 0000000000000000FFFF00000100007F:C352 0000000000000000FFFF00000100007F:1F90 01 00000000:00000000 00:00000000 00000000 65534        0 91300 1 0000000000000000 20 4 30 10 -1
   1: 00000000000000000000000001000000:C353 00000000000000000000000001000000:1F90 01 00000000:00000000 00:00000000 00000000  1001        0 91301 1 0000000000000000 20 4 30 10 -1
)";

spix::TcpEndpoint endpoint(const char* address, quint16 port)
{
    return {QHostAddress(QString(address)), port};
}

} // namespace

TEST(PeerUser, TakesTheUserOfTheLiveSocketWithBothEnds)
{
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        GTEST_SKIP() << "the tables are written as a little-endian machine prints them";
    struct Case
    {
        const char* name;
        // A reference, so the table must outlive the case. The empty QByteArray() below lasts as
        // long as the array because it is bound directly in a braced initialiser; with a
        // constructor in Case it would not.
        const QByteArray& table;
        spix::TcpEndpoint local;
        spix::TcpEndpoint remote;
        // No value means that no owner was found, which must stay distinct from 0, the user id of
        // root.
        std::optional<uint> user;
    };
    const Case cases[] = {
        {"IPv4 client", ipv4Table, endpoint("127.0.0.1", 50000), endpoint("127.0.0.1", 8080), 1000},
        {"the server's end of it", ipv4Table, endpoint("127.0.0.1", 8080), endpoint("127.0.0.1", 50000), 0},
        {"same ports, another address", ipv4Table, endpoint("127.0.0.2", 50000), endpoint("127.0.0.1", 8080), 33},
        {"time-wait entry", ipv4Table, endpoint("127.0.0.1", 50001), endpoint("127.0.0.1", 8080), std::nullopt},
        {"no entry", ipv4Table, endpoint("127.0.0.1", 50009), endpoint("127.0.0.1", 8080), std::nullopt},
        {"IPv6 socket with IPv4-mapped ends", ipv6Table, endpoint("127.0.0.1", 50002), endpoint("127.0.0.1", 8080),
         65534},
        {"IPv6 client", ipv6Table, endpoint("::1", 50003), endpoint("::1", 8080), 1001},
        {"IPv4 ends in the IPv6 table", ipv6Table, endpoint("127.0.0.1", 50000), endpoint("127.0.0.1", 8080),
         std::nullopt},
        {"empty table", QByteArray(), endpoint("127.0.0.1", 50000), endpoint("127.0.0.1", 8080), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spix::tableSocketOwner(c.table, c.local, c.remote), c.user) << c.name;
}

namespace {

// A long because syscall() takes variable arguments and the kernel reads them at full register
// width. The expected log text below repeats this number.
constexpr long nobody = 65534;

// How the client of another user fared, by its exit code.
const char* const clientOutcomes[] = {"no answer", "answered", "kept waiting", "not connected", "not another user"};

// A client process of the user "nobody": sends the request to the port on
// 127.0.0.1 and waits up to ten seconds for the first byte of an answer.
std::string runClientOfAnotherUser(int port, const QByteArray& request)
{
    const pid_t child = ::fork();
    // The child gives up its supplementary groups first, then its group and its user last, since
    // without root it could no longer change the other two. It leaves through _exit, which skips
    // the exit handlers and stream buffers inherited from the parent.
    if (child == 0) {
        // Raw system calls only: this process was forked from one with threads.
        if (::syscall(SYS_setgroups, 0L, nullptr) != 0 || ::syscall(SYS_setgid, nobody) != 0 ||
            ::syscall(SYS_setuid, nobody) != 0)
            ::_exit(4);
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval timeout{10, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(static_cast<uint16_t>(port));
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
            ::_exit(3);
        ::send(socket, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL);
        char byte;
        // The exit code is an index into clientOutcomes. A received byte gives 1, a closed
        // connection gives 0, and a timeout or other error gives 2. A reset counts as closed too,
        // because closing a socket with unread request bytes sends a reset in place of an orderly
        // end.
        const ssize_t received = ::recv(socket, &byte, 1, 0);
        ::_exit(received > 0 ? 1 : received == 0 || errno == ECONNRESET ? 0 : 2);
    }
    if (child < 0)
        return "not started";
    // The main thread runs the calls the server takes on, so it goes on delivering events.
    const int status = testserver_test::offMainThread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    });
    // A child ended by a signal has no exit code and gets -1. That value, like a code beyond the
    // table, reads as "ended abnormally" and never becomes an index.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code >= 0 && code < int(std::size(clientOutcomes)) ? clientOutcomes[code] : "ended abnormally";
}

} // namespace

// Another local user could otherwise drive the program and have it write
// files, as the program's user, wherever that user chose.
TEST(TestServerPeers, AClientOfAnotherUserGetsNoAnswerAndHasNothingWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a client of another user needs root";
    // Keeps a port set in the caller's environment out of this test.
    qunsetenv("FOLVANE_SPIX_PORT");
    QQuickView view(QUrl("qrc:/testserver/scene.qml"));
    view.setObjectName("view");
    view.show();
    const std::unique_ptr<spix::TestServer> server = spix::startTestServer(true, 0).server;
    ASSERT_TRUE(server);
    QTemporaryDir folder;
    const QString theirs = folder.filePath("theirs.png");
    // Set up only after the server has started, as the test expects a single entry, the refusal.
    presets_test::LogLines log;

    const QByteArray request =
        testserver_test::post(testserver_test::rpcBody("takeScreenshot", QJsonArray{"view", theirs}));
    EXPECT_EQ(runClientOfAnotherUser(server->port(), request), "no answer");
    EXPECT_FALSE(QFile::exists(theirs));
    // Fatal, because entries()[0] is read next and needs an entry to be there.
    ASSERT_EQ(log.entries().size(), 1);
    // The client's port is picked by the system, hence the pattern. "Not as user 0" holds because
    // the test only gets this far when it runs as root.
    EXPECT_TRUE(QRegularExpression("^WARNING: Spix server refused the connection from port \\d+: "
                                   "its process runs as user 65534, not as user 0$")
                    .match(log.entries()[0])
                    .hasMatch())
        << log.entries()[0].toStdString();

    // The program's own user is still served.
    const QString ours = folder.filePath("ours.png");
    testserver_test::RpcClient client(server->port());
    // A command without a result answers null, which equals QJsonValue(). In an error reply
    // "result" would be missing and read as undefined, which does not.
    EXPECT_EQ(client.call("takeScreenshot", QJsonArray{"view", ours})["result"], QJsonValue());
    EXPECT_TRUE(QFile::exists(ours));
}
