#pragma once

#include <QByteArray>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

// A stand-in for the update service: HTTPS on 127.0.0.1 with a certificate made
// for the test, which the test process (and only it) trusts. Each path answers
// with a fixed reply; every request target is recorded.
class LocalUpdateService : public QTcpServer
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray location; // sent as Location when not empty
        QByteArray body;
    };

    LocalUpdateService();

    void answer(const QString& path, Answer answer) { m_answers[path] = std::move(answer); }
    QString url(const QString& path) const;
    // Request targets ("/updates?product=..."), in arrival order.
    const QStringList& requests() const { return m_requests; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QMap<QString, Answer> m_answers;
    QStringList m_requests;
};

// Points the update settings at the stand-in's "/updates".
void useUpdateService(const LocalUpdateService& service);
