#include "application/TestServer/AnyRpcServer.h"

#include "application/TestServer/HttpConnection.h"
#include "application/TestServer/PeerUser.h"
#include "toolbox/logger/log.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <unistd.h>

namespace spix {

namespace {

// Any local user can reach 127.0.0.1, and a call runs with this program's
// rights (a screenshot writes where the caller says): only processes of this
// program's user are served, and one whose user cannot be told is refused too.
bool isOwnUsersConnection(const QTcpSocket& socket)
{
    const std::optional<uint> user = localPeerUser(socket);
    if (user == ::geteuid())
        return true;
    toolbox::logger::warn()
        << "Spix server refused the connection from port " << socket.peerPort() << ": "
        << (user ? QStringLiteral("its process runs as user %1, not as user %2").arg(*user).arg(::geteuid())
                 : QStringLiteral("its user is not in /proc/net/tcp or /proc/net/tcp6"));
    return false;
}

} // namespace

AnyRpcServer::AnyRpcServer(int port)
    : m_port(port)
{
    m_thread.setObjectName(QStringLiteral("Spix server"));
}

AnyRpcServer::~AnyRpcServer()
{
    if (!m_listener)
        return;
    QMetaObject::invokeMethod(
        m_listener,
        [listener = m_listener] {
            listener->close();
            for (HttpConnection* connection :
                 listener->findChildren<HttpConnection*>(QString(), Qt::FindDirectChildrenOnly))
                connection->flushAndClose();
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool AnyRpcServer::listen(QObject* handlerContext, RpcHandler handler)
{
    if (m_port < 0 || m_port > 65535) {
        m_error = QStringLiteral("%1 is not a TCP port number").arg(m_port);
        return false;
    }

    // Made here but used only on the socket thread, which deletes it when it ends.
    auto* listener = new QTcpServer;
    listener->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, listener, &QObject::deleteLater);
    const RpcEndpoint endpoint{handlerContext, std::move(handler)};
    QObject::connect(listener, &QTcpServer::newConnection, listener, [listener, endpoint] {
        // Each connection is the listener's child and deletes itself when its client leaves.
        while (QTcpSocket* socket = listener->nextPendingConnection()) {
            if (isOwnUsersConnection(*socket)) {
                new HttpConnection(socket, endpoint, listener);
            } else {
                socket->abort();
                socket->deleteLater();
            }
        }
    });
    m_thread.start();

    bool listening = false;
    QMetaObject::invokeMethod(
        listener,
        [&] {
            listening = listener->listen(QHostAddress::LocalHost, static_cast<quint16>(m_port));
            if (listening) {
                m_port = listener->serverPort();
                m_address = listener->serverAddress();
            } else {
                m_error = listener->errorString();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        m_thread.quit();
        m_thread.wait();
        return false;
    }
    m_listener = listener;
    return true;
}

} // namespace spix
