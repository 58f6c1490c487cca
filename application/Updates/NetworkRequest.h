#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QVariantMap>

class QNetworkReply;

// One request to the update service at a time; its outcome, success or failure,
// arrives as one `reply` map ({"error": text} on failure).
class NetworkRequest : public QObject
{
    Q_OBJECT

public:
    explicit NetworkRequest(QObject* parent = nullptr);

    // Does nothing while a request is busy.
    void start(const QString& product, const QString& current, bool beta, const QString& extras);

    // The service's address: the setting "UpdateServiceUrl", else the built-in one.
    static QUrl serviceUrl();

signals:
    void reply(QVariantMap map);

private:
    void networkReply(QNetworkReply* networkReply);
    void handleReply(QNetworkReply* networkReply);
    void get(const QUrl& url);
    void error(const QString& message);

    QNetworkAccessManager m_manager;
    QSet<QUrl> m_redirects;
    bool m_busy = false;
};

// The computer's user-visible name.
QString PlatformGetHostName();
