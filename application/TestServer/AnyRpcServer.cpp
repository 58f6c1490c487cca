#include "application/TestServer/AnyRpcServer.h"

#include "application/TestServer/HttpConnection.h"

#include <QTcpServer>

namespace spix {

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
        while (QTcpSocket* socket = listener->nextPendingConnection())
            new HttpConnection(socket, endpoint, listener);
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
