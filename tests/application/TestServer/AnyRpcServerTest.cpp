/*
 * Runs the JSON-RPC server on a real loopback port and checks its HTTP replies, its choice of
 * thread and its handling of connections. Each test starts a ServerRun, whose server passes calls
 * to echo, and talks to it on the port the system gave. The method, params and thread that echo
 * sends back show which call ran and where. Calls run on the main thread, so a client's wait must
 * not keep that thread from handling events.
 */
#include "application/TestServer/AnyRpcServer.h"
#include "tests/application/TestServer/RpcClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QNetworkInterface>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testserver_test::post;
using testserver_test::rpcBody;
using testserver_test::RpcClient;

namespace {

// Answers each call with its method, its params and whether it ran on the
// main thread; the method "fail" fails.
spix::RpcOutcome echo(const spix::RpcRequest& request)
{
    if (request.method == "fail")
        return {{}, spix::RpcError{spix::rpc_error::commandFailed, "failed"}};
    return {QJsonObject{{"method", request.method},
                        {"params", request.params},
                        {"onMainThread", QThread::currentThread() == QCoreApplication::instance()->thread()}},
            {}};
}

struct ServerRun
{
    // Declared before the server, so it is destroyed after it and outlives the server that runs
    // calls through it.
    QObject mainThreadContext;
    // Port 0 has the system pick a free one, so runs do not collide; the tests ask port() for the
    // number.
    spix::AnyRpcServer server{0};

    ServerRun() { EXPECT_TRUE(server.listen(&mainThreadContext, echo)) << server.errorString().toStdString(); }
};

QByteArray withContentType(const QByteArray& type, const QByteArray& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

bool canConnect(const QHostAddress& address, int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(static_cast<uint16_t>(port));
    target.sin_addr.s_addr = htonl(address.toIPv4Address());
    // The kernel completes a connect to a listening socket by itself, so this blocking call works
    // even while the server's event loop is not running.
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0;
    ::close(socket);
    return connected;
}

} // namespace

TEST(AnyRpcServer, RunsCallsOnTheContextThreadAndRepliesWithTheirId)
{
    ServerRun run;
    RpcClient client(run.server.port());
    const QJsonObject reply = client.call("hello", QJsonArray{1, "two"});
    // The media type matches whatever its case, and a charset parameter does not spoil it.
    EXPECT_EQ(client.exchange(post(rpcBody("typed"), "Content-Type: Application/JSON; charset=utf-8\r\n")).status, 200);
    EXPECT_EQ(
        reply,
        (QJsonObject{
            {"jsonrpc", "2.0"},
            {"id", 1},
            {"result", QJsonObject{{"method", "hello"}, {"params", QJsonArray{1, "two"}}, {"onMainThread", true}}}}));
    EXPECT_EQ(client.call("fail")["error"].toObject(), (QJsonObject{{"code", -32000}, {"message", "failed"}}));
}

TEST(AnyRpcServer, ListensOnTheLoopbackAddressOnly)
{
    ServerRun run;
    EXPECT_EQ(run.server.address(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(canConnect(QHostAddress(QHostAddress::LocalHost), run.server.port()));
    // canConnect speaks IPv4 only, so other addresses are skipped; on a machine with loopback
    // alone the loop checks nothing.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            EXPECT_FALSE(canConnect(address, run.server.port())) << address.toString().toStdString();
        }
}

TEST(AnyRpcServer, AnswersEachBadRequestAndServesTheNextGoodOne)
{
    struct BadRequest
    {
        const char* name;
        QByteArray bytes;
        int status;
        int rpcErrorCode; // 0: no JSON-RPC reply
        bool closesConnection;
    };
    // These 2 MiB must be taken off the connection, for the same client's next call is expected to
    // be answered on it.
    const QByteArray oversized(2 * 1024 * 1024, ' ');
    const BadRequest cases[] = {
        {"oversized body", post(oversized), 413, 0, false},
        {"malformed request line", "HELLO THERE\r\n\r\n", 400, 0, true},
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 501, 0, true},
        {"bad JSON", post("{\"jsonrpc\": \"2.0\", "), 200, -32700, false},
        {"batch", post("[]"), 200, -32600, false},
        {"GET", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", 405, 0, false},
        // What a page in the user's browser can send without a preflight.
        {"from a web page", post(rpcBody("takeScreenshot"), "Origin: http://evil.example\r\n"), 403, 0, false},
        {"preflight", "OPTIONS / HTTP/1.1\r\nOrigin: http://evil.example\r\n\r\n", 403, 0, false},
        {"plain text", withContentType("text/plain", rpcBody("quit")), 415, 0, false},
        {"form", withContentType("application/x-www-form-urlencoded", rpcBody("quit")), 415, 0, false},
        {"JSON and plain text", post(rpcBody("quit"), "Content-Type: text/plain\r\n"), 415, 0, false},
        {"no content type", "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 415, 0, false},
    };
    ServerRun run;
    for (const BadRequest& bad : cases) {
        SCOPED_TRACE(bad.name);
        RpcClient client(run.server.port());
        const testserver_test::HttpReply reply = client.exchange(bad.bytes);
        EXPECT_EQ(reply.status, bad.status);
        // JSON-RPC errors arrive under HTTP status 200, as -32700 does for the cut JSON; requests
        // refused at the HTTP level have no error code to compare.
        if (bad.rpcErrorCode != 0) {
            EXPECT_EQ(reply.json()["error"].toObject()["code"].toInt(), bad.rpcErrorCode);
        }
        EXPECT_EQ(reply.head.contains("Connection: close"), bad.closesConnection);
        // After a malformed request line or a chunked body that is not decoded, the start of the
        // next request is unknown, so the server hangs up and a new client shows that it still
        // serves. In the other cases the same connection must carry the next call.
        if (bad.closesConnection) {
            EXPECT_TRUE(client.isClosedByServer());
            EXPECT_EQ(RpcClient(run.server.port()).call("next")["result"].toObject()["method"], "next");
        } else {
            EXPECT_EQ(client.call("next")["result"].toObject()["method"], "next");
        }
    }
}

TEST(AnyRpcServer, AnswersPipelinedRequestsInOrder)
{
    ServerRun run;
    RpcClient client(run.server.port());
    // Without an id it is a notification: its answer is a bare 204, which still takes its place
    // between the two replies.
    const QByteArray notification = R"({"jsonrpc":"2.0","method":"note"})";
    const auto replies = testserver_test::offMainThread([&] {
        client.write(post(rpcBody("first")) + post(notification) + post(rpcBody("second")));
        // A braced list is evaluated left to right, so the replies are read in the order they
        // come.
        return QList<testserver_test::HttpReply>{client.readReply(), client.readReply(), client.readReply()};
    });
    EXPECT_EQ(replies[0].json()["result"].toObject()["method"], "first");
    EXPECT_EQ(replies[1].status, 204);
    EXPECT_TRUE(replies[1].body.isEmpty());
    EXPECT_EQ(replies[2].json()["result"].toObject()["method"], "second");
}

TEST(AnyRpcServer, ClosesTheConnectionWhenTheClientAsks)
{
    ServerRun run;
    RpcClient client(run.server.port());
    EXPECT_EQ(client.exchange(post(rpcBody("bye"), "Connection: close\r\n")).status, 200);
    EXPECT_TRUE(client.isClosedByServer());
}

TEST(AnyRpcServer, ReportsAPortItCannotListenOn)
{
    ServerRun run;
    QObject context;
    spix::AnyRpcServer taken(run.server.port());
    EXPECT_FALSE(taken.listen(&context, echo));
    EXPECT_FALSE(taken.errorString().isEmpty());

    // Cut to 16 bits, -5 would become 65531 and 65536 would become 0, both usable, so the range
    // has to be checked on the int.
    for (int port : {-5, 65536}) {
        spix::AnyRpcServer outOfRange(port);
        EXPECT_FALSE(outOfRange.listen(&context, echo));
        EXPECT_EQ(outOfRange.errorString(), QString("%1 is not a TCP port number").arg(port));
    }
}

TEST(AnyRpcServer, DestroyedWithACallOnItsWayClosesTheConnection)
{
    auto run = std::make_unique<ServerRun>();
    RpcClient waiting(run->server.port());
    waiting.write(post(rpcBody("late")));
    // The server and its context go before the client has read a reply; handling events afterwards
    // gives anything left queued its chance to run without them.
    run.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(waiting.isClosedByServer());
}
