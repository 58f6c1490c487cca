/*
 * Sends the update query as a GET and follows redirects by hand until a final reply or a failure
 * ends the request. The busy flag is set in start, stays set across the redirects and is cleared
 * just before the outcome is emitted, so a receiver may start the next request from its slot.
 * Failures of the network, of a redirect or by exception all leave through error.
 */
#include "application/Updates/NetworkRequest.h"

#include "basics/OSVersion.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrlQuery>

#include <exception>

namespace {

constexpr char defaultServiceUrl[] = "https://updates.quillmoor.example/updates";

// Every byte but ASCII letters, digits and "-._~" as %XX.
QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString PlatformGetHostName()
{
    return QSysInfo::machineHostName();
}

// The manager's finished signal brings the reply to the first address and to each redirect target
// alike, so one handler serves them all.
NetworkRequest::NetworkRequest(QObject* parent)
    : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &NetworkRequest::networkReply);
}

QUrl NetworkRequest::serviceUrl()
{
    return QUrl(Settings::instance().get(settings_keys::updateServiceUrl, defaultServiceUrl).toString());
}

void NetworkRequest::start(const QString& product, const QString& current, bool beta, const QString& extras)
{
    if (m_busy)
        return;

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), product);
    query.addQueryItem(QStringLiteral("current"), current);
    // Query values are expected in percent-encoded form, so free text is encoded first: a space
    // becomes %20 and a plus sign %2B, which a server could otherwise read as a space.
    query.addQueryItem(QStringLiteral("host"), percentEncoded(PlatformGetHostName()));
    query.addQueryItem(QStringLiteral("os"),
                       percentEncoded(QStringLiteral("%1 %2").arg(osver::GetOSName(), osver::GetOSVersion())));
    if (beta)
        query.addQueryItem(QStringLiteral("beta"), QStringLiteral("1"));
    if (!extras.isEmpty())
        query.addQueryItem(QStringLiteral("extras"), percentEncoded(extras));

    // Setting the query replaces one already present in the configured address.
    QUrl url = serviceUrl();
    url.setQuery(query);

    // Targets of an earlier request must not count as a cycle in this one.
    m_redirects.clear();
    m_busy = true;
    get(url);
}

void NetworkRequest::get(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed here, where their targets are checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_manager.get(request);
}

// Turns an exception into an error reply. Directly connected receivers of reply run inside
// handleReply, so what they throw passes through here too.
void NetworkRequest::networkReply(QNetworkReply* networkReply)
{
    try {
        handleReply(networkReply);
    } catch (const std::exception& e) {
        error(QStringLiteral("Update checker failed: %1").arg(QString::fromUtf8(e.what())));
    }
}

void NetworkRequest::handleReply(QNetworkReply* networkReply)
{
    if (networkReply->error() != QNetworkReply::NoError) {
        error(QStringLiteral("Error code: %1, error message: %2")
                  .arg(QString::number(networkReply->error()), networkReply->errorString()));
        return;
    }

    const QUrl named = networkReply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!named.isEmpty()) {
        // A relative target counts from the replying address; only https keeps the reply trustworthy.
        const QUrl target = networkReply->url().resolved(named);
        if (target.scheme() != QLatin1String("https")) {
            error(QStringLiteral("Update checker failed: redirect to a non-https address: %1").arg(target.toString()));
            return;
        }
        // The starting address is not in the set: with A leading to B and B back to A, the cycle
        // is noticed when B is named the second time.
        if (m_redirects.contains(target)) {
            error(QStringLiteral("\u0421yclic redirection to: %1").arg(target.toString()));
            return;
        }
        m_redirects.insert(target);
        get(target);
        return;
    }

    // A body that is not a JSON object gives an empty map, not an error; the receiver has to check
    // for the fields it needs.
    m_busy = false;
    const QJsonDocument body = QJsonDocument::fromJson(networkReply->readAll());
    emit reply(body.object().toVariantMap());
}

void NetworkRequest::error(const QString& message)
{
    m_busy = false;
    emit reply(QVariantMap{{QStringLiteral("error"), message}});
}
