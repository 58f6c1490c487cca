#pragma once

#include "application/TestServer/JsonRpc.h"

#include <QHostAddress>
#include <QString>
#include <QThread>

class QTcpServer;

namespace spix {

// The test server's transport: JSON-RPC 2.0 over HTTP/1.1 POST on 127.0.0.1
// only, so no other host can drive the program, and to processes of the
// program's own user only, so no other local user can either. Sockets live on
// a thread of their own; each request is handed to the handler on the handler
// context's thread and answered when it returns, one request at a time per
// connection.
class AnyRpcServer
{
public:
    // port: 0 picks a free port; anything outside 0..65535 fails to listen.
    explicit AnyRpcServer(int port);
    // Sends the replies already made and closes every connection.
    ~AnyRpcServer();

    AnyRpcServer(const AnyRpcServer&) = delete;
    AnyRpcServer& operator=(const AnyRpcServer&) = delete;

    // Starts listening; false, with errorString set, when the port cannot be
    // bound. The handler context must outlive the server. Call once.
    bool listen(QObject* handlerContext, RpcHandler handler);

    // The bound port while listening, else the port asked for.
    int port() const { return m_port; }
    // The address listened on; null before listening.
    QHostAddress address() const { return m_address; }
    QString errorString() const { return m_error; }

private:
    int m_port;
    QHostAddress m_address;
    QString m_error;
    QThread m_thread;
    QTcpServer* m_listener = nullptr;
};

} // namespace spix
