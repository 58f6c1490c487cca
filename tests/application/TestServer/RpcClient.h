#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QJsonValue>
#include <QtConcurrent>

namespace testserver_test {

// Runs the work on a pool thread while this (main) thread keeps delivering
// events, so that the server can run the calls the work makes.
template <typename Work>
auto offMainThread(Work work)
{
    QFutureWatcher<decltype(work())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(work));
    loop.exec();
    return watcher.result();
}

struct HttpReply
{
    int status = 0; // 0: no reply (closed or timed out)
    QByteArray head;
    QByteArray body;

    QJsonObject json() const;
};

// A blocking client on a plain socket to 127.0.0.1, usable from any thread;
// every wait gives up after ten seconds instead of hanging the test.
class RpcClient
{
public:
    explicit RpcClient(int port);
    ~RpcClient();

    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    bool isConnected() const { return m_socket >= 0; }

    // Writes the bytes and reads one reply, off the main thread.
    HttpReply exchange(const QByteArray& bytes);
    // A JSON-RPC 2.0 call with id 1; the reply object.
    QJsonObject call(const QString& method, const QJsonValue& params = QJsonArray());
    // True when the server has closed or reset the connection.
    bool isClosedByServer();

    // The blocking parts, for use on a thread of the caller's own.
    void write(const QByteArray& bytes);
    HttpReply readReply();

private:
    int m_socket = -1;
    QByteArray m_pending;
};

QByteArray post(const QByteArray& body, const QByteArray& extraHeaders = {});
QByteArray rpcBody(const QString& method, const QJsonValue& params = QJsonArray());

} // namespace testserver_test
