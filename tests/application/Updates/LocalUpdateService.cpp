/*
 * Serves fixed answers over HTTPS on the loopback address. The constructor has the openssl tool
 * make a self-signed certificate, makes it the trusted one for the process and starts listening.
 * Each accepted connection is encrypted, read up to the end of its request head, answered from
 * m_answers and closed.
 */
#include "tests/application/Updates/LocalUpdateService.h"

#include "basics/Settings.h"
#include "basics/SettingsKeys.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

LocalUpdateService::LocalUpdateService()
{
    const QString cert = m_dir.filePath("cert.pem");
    const QString key = m_dir.filePath("key.pem");
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so QSslKey can read it as it is. The address is
    // also given as subjectAltName, which clients compare with the host they connect to.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    EXPECT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0)
        << openssl.readAllStandardError().toStdString();
    m_certificate = QSslCertificate(readAll(cert));
    m_key = QSslKey(readAll(key), QSsl::Ec);

    // This replaces the process-wide list of authorities, so after a second service is made, new
    // connections trust the second one's certificate and no longer the first's.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.setCaCertificates({m_certificate});
    QSslConfiguration::setDefaultConfiguration(trusted);

    EXPECT_TRUE(listen(QHostAddress::LocalHost));
}

QString LocalUpdateService::url(const QString& path) const
{
    // The path goes in last, so percent escapes in it are not taken for placeholders.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void LocalUpdateService::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] {
        // A request may arrive in pieces. peek() leaves the bytes in the buffer, so the next
        // readyRead sees the head from its start.
        if (!socket->canReadLine() || !socket->peek(64 * 1024).contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
        socket->readAll();
        const QString target = QString::fromLatin1(requestLine.value(1));
        m_requests.append(target);
        // The lookup ignores the query: "/updates?product=x" is recorded whole but answered as
        // "/updates". A path without an answer gets 404.
        const Answer answer = m_answers.value(QUrl(target).path(), Answer{404, {}, {}});
        QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        if (!answer.location.isEmpty())
            response += "Location: " + answer.location + "\r\n";
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        socket->write(response + answer.body);
        // The connection closes only after the pending response has been written.
        socket->disconnectFromHost();
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void useUpdateService(const LocalUpdateService& service)
{
    Settings::instance().set(settings_keys::updateServiceUrl, service.url("/updates"));
}
