/*
 * Speaks just enough HTTP/1.1 over a raw TCP socket to test the server from outside. A call builds
 * its request with rpcBody() and post(), sends it with write() and takes the answer apart in
 * readReply(). Bytes received beyond the current reply stay in m_pending, so the next reply on the
 * same connection starts from them. The blocking work of exchange() and isClosedByServer() runs on
 * a pool thread while the calling thread delivers events.
 */
#include "tests/application/TestServer/RpcClient.h"

#include <QJsonDocument>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testserver_test {

QJsonObject HttpReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

RpcClient::RpcClient(int port)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval timeout{10, 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

RpcClient::~RpcClient()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

void RpcClient::write(const QByteArray& bytes)
{
    qint64 sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error, where SIGPIPE would end the test process.
        const ssize_t count = ::send(m_socket, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return;
        sent += count;
    }
}

HttpReply RpcClient::readReply()
{
    HttpReply reply;
    auto readMore = [this] {
        char chunk[65536];
        const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (count > 0)
            m_pending.append(chunk, static_cast<int>(count));
        return count > 0;
    };
    int headEnd;
    while ((headEnd = m_pending.indexOf("\r\n\r\n")) < 0)
        if (!readMore())
            return reply;
    reply.head = m_pending.left(headEnd + 4);
    m_pending.remove(0, headEnd + 4);

    int length = 0;
    // Splitting at '\n' leaves a '\r' at the end of the value, which trimmed() removes. Without
    // this header the length stays 0 and the body empty.
    for (const QByteArray& line : reply.head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toInt();
    // If the connection ends inside the body, the reply has its head but status 0, as the status
    // is filled in last.
    while (m_pending.size() < length)
        if (!readMore())
            return reply;
    reply.body = m_pending.left(length);
    m_pending.remove(0, length);
    // "HTTP/1.1 " takes 9 characters, so "HTTP/1.1 200 OK" gives 200.
    reply.status = reply.head.mid(9, 3).toInt();
    return reply;
}

HttpReply RpcClient::exchange(const QByteArray& bytes)
{
    return offMainThread([&] {
        write(bytes);
        return readReply();
    });
}

QJsonObject RpcClient::call(const QString& method, const QJsonValue& params)
{
    return exchange(post(rpcBody(method, params))).json();
}

bool RpcClient::isClosedByServer()
{
    return offMainThread([&] {
        char byte;
        const ssize_t count = ::recv(m_socket, &byte, 1, 0);
        // A timeout also gives a negative count, but with another errno, and so does not count as
        // closed. Unread bytes of an earlier reply make the answer false too.
        return m_pending.isEmpty() && (count == 0 || (count < 0 && errno == ECONNRESET));
    });
}

QByteArray post(const QByteArray& body, const QByteArray& extraHeaders)
{
    // Each extra header must bring its own "\r\n", because Content-Length follows directly.
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + extraHeaders +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray rpcBody(const QString& method, const QJsonValue& params)
{
    const QJsonObject request{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}};
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

} // namespace testserver_test
