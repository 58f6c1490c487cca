#pragma once

#include "application/TestServer/HttpRequestParser.h"
#include "application/TestServer/JsonRpc.h"

#include <QObject>

class QTcpSocket;

namespace spix {

// Where calls run: the handler is called on the context object's thread.
struct RpcEndpoint
{
    QObject* context = nullptr;
    RpcHandler handler;
};

// One client connection, on the server's socket thread: reads requests one at
// a time, runs each on the endpoint's thread and writes the reply when it is
// done. Nothing is read from the socket while a call runs, so a client cannot
// make the server buffer without bound. Deletes itself when the client leaves.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    // Takes the socket over. The parent must live on the socket's thread for
    // as long as calls may come back.
    HttpConnection(QTcpSocket* socket, RpcEndpoint endpoint, QObject* parent);

    // Sends what can be sent without waiting and drops the connection.
    void flushAndClose();

private:
    void readInput();
    void answer(const HttpRequest& request);
    void runOnEndpoint(const RpcCall& call, bool keepAlive);
    void finishCall(const RpcCall& call, bool keepAlive, const RpcOutcome& outcome);
    void send(const QByteArray& response, bool closeConnection);

    QTcpSocket* m_socket;
    RpcEndpoint m_endpoint;
    HttpRequestParser m_parser;
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace spix
