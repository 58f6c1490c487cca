#include "application/TestServer/HttpConnection.h"

#include "application/TestServer/HttpResponse.h"

#include <QPointer>
#include <QTcpSocket>

namespace spix {

namespace {

constexpr qint64 readChunkBytes = 64 * 1024;
const QByteArray plainText = "text/plain; charset=utf-8";
const QByteArray json = "application/json";

// JSON by every Content-Type the request names, parameters aside; a request
// without one is not known to be JSON.
bool hasJsonBody(const HttpRequest& request)
{
    if (request.contentTypes.isEmpty())
        return false;
    for (const QByteArray& type : request.contentTypes)
        if (type.split(';').first().trimmed().toLower() != json)
            return false;
    return true;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, RpcEndpoint endpoint, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_endpoint(std::move(endpoint))
{
    socket->setParent(this);
    socket->setReadBufferSize(readChunkBytes);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::readInput);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    if (socket->state() != QAbstractSocket::ConnectedState)
        deleteLater();
    else
        readInput();
}

void HttpConnection::flushAndClose()
{
    m_socket->flush();
    m_socket->abort();
}

void HttpConnection::readInput()
{
    while (!m_busy && !m_closing) {
        m_parser.append(m_socket->readAll());
        const HttpParseStep step = m_parser.next();
        if (std::holds_alternative<NeedMoreData>(step))
            return;
        if (const auto* failure = std::get_if<HttpFailure>(&step))
            send(httpResponse(failure->status, plainText, failure->reason + '\n', failure->closeConnection),
                 failure->closeConnection);
        else
            answer(std::get<HttpRequest>(step));
    }
}

void HttpConnection::answer(const HttpRequest& request)
{
    // A page in the user's browser may send requests here without asking
    // first; the browser names the page's origin in each, and could not send
    // JSON without a preflight request, which is refused too.
    if (request.hasOrigin) {
        send(httpResponse(403, plainText, "Requests from web pages are refused\n", !request.keepAlive),
             !request.keepAlive);
        return;
    }
    if (request.method != "POST") {
        send(httpResponse(405, plainText, "Send JSON-RPC requests with POST\n", !request.keepAlive),
             !request.keepAlive);
        return;
    }
    if (!hasJsonBody(request)) {
        send(httpResponse(415, plainText, "Send JSON-RPC requests as application/json\n", !request.keepAlive),
             !request.keepAlive);
        return;
    }
    const RpcCall call = parseRpcCall(request.body);
    if (call.error) {
        send(httpResponse(200, json, rpcReply(call.id, {{}, call.error}), !request.keepAlive), !request.keepAlive);
        return;
    }
    runOnEndpoint(call, request.keepAlive);
}

void HttpConnection::runOnEndpoint(const RpcCall& call, bool keepAlive)
{
    m_busy = true;
    // The parent outlives every call that can still come back (the server
    // waits for its socket thread before the endpoint goes); this connection
    // may not, if the client leaves first.
    QPointer<HttpConnection> self(this);
    QPointer<QObject> replyContext(parent());
    const RpcHandler handler = m_endpoint.handler;
    QMetaObject::invokeMethod(
        m_endpoint.context,
        [self, replyContext, handler, call, keepAlive] {
            const RpcOutcome outcome = handler(call.request);
            if (!replyContext)
                return;
            QMetaObject::invokeMethod(
                replyContext,
                [self, call, keepAlive, outcome] {
                    if (self)
                        self->finishCall(call, keepAlive, outcome);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HttpConnection::finishCall(const RpcCall& call, bool keepAlive, const RpcOutcome& outcome)
{
    m_busy = false;
    if (call.isNotification)
        send(httpResponse(204, {}, {}, !keepAlive), !keepAlive);
    else
        send(httpResponse(200, json, rpcReply(call.id, outcome), !keepAlive), !keepAlive);
    readInput();
}

void HttpConnection::send(const QByteArray& response, bool closeConnection)
{
    m_socket->write(response);
    if (closeConnection) {
        m_closing = true;
        m_socket->disconnectFromHost();
    }
}

} // namespace spix
