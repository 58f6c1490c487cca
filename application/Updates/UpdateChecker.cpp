/*
 * Runs a check from either of two triggers, the start-up timer or the presenter's checkForUpdates
 * signal, and both end in doStart. The answer comes back later through onReply, which validates
 * it, compares versions and writes the result into the presenter. Settings, identity and logging
 * are reached through the bridge alone. Only a found update goes on to the signal updateFound, and
 * then only if the settings and the last "Later" allow it.
 */
#include "application/Updates/UpdateChecker.h"

#include "application/Updates/VersionChecker.h"
#include "basics/BetaVersion.h"
#include "basics/Translate.h"

#include <QTimer>
#include <QUrl>

// Shared by all checkers of the process, so a second instance does not repeat the automatic check.
bool UpdateChecker::m_firstTime = true;

namespace {

QString trimmedText(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString().trimmed();
}

// The dialog hands the address to the browser: only web pages qualify.
bool isWebAddress(const QString& text)
{
    const QString scheme = QUrl(text).scheme();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

} // namespace

// The members are initialised in the order of their declaration, and the bridge has to come first
// because the others read from it; it must not be null. The presenter may get a beta text, while
// m_appVersion stays plain for the request and the comparison.
UpdateChecker::UpdateChecker(std::shared_ptr<IUpdateCheckerBridge> bridge)
    : m_bridge(std::move(bridge))
    , m_appName(m_bridge->appName())
    , m_appVersion(m_bridge->appVersion())
    , m_presenter(std::make_shared<UpdateCheckerPresenter>(m_appName, m_bridge->isBeta() ? betaVersionText(m_appVersion)
                                                                                         : m_appVersion))
{
    connect(m_presenter.get(), &UpdateCheckerPresenter::checkForUpdates, this, &UpdateChecker::doStart);
    connect(m_presenter.get(), &UpdateCheckerPresenter::doLater, this, &UpdateChecker::onLater);
    connect(&m_request, &NetworkRequest::reply, this, &UpdateChecker::onReply);
}

void UpdateChecker::start()
{
    QTimer::singleShot(1000, this, &UpdateChecker::checkAtStartup);
}

std::shared_ptr<UpdateCheckerPresenter> UpdateChecker::presenter()
{
    // This also stops a timer that is already running: checkAtStartup then finds the flag cleared.
    m_firstTime = false;
    return m_presenter;
}

void UpdateChecker::checkAtStartup()
{
    if (!m_firstTime)
        return;
    // Cleared even when checks are disabled, so enabling them later does not bring the automatic
    // check back.
    m_firstTime = false;
    if (!m_bridge->checkUpdatesDisabled())
        doStart();
}

// While a request is busy this has no effect, and the reply still awaited answers both callers.
void UpdateChecker::doStart()
{
    m_request.start(m_appName, m_appVersion, m_bridge->includeBetas(), m_bridge->extras());
}

void UpdateChecker::onLater()
{
    m_bridge->setLastUpdateChecked(QDate::currentDate());
}

void UpdateChecker::failWithLogLine(const QString& logLine)
{
    // The text is set before the status, so whoever reacts to "error" already finds the message.
    m_presenter->setError(
        translate("Updates", "%1 failed to check for updates.\nTry again later or see logs for more information.")
            .arg(m_appName));
    m_presenter->setStatus(QStringLiteral("error"));
    m_bridge->log(logLine);
}

void UpdateChecker::onReply(const QVariantMap& map)
{
    const QString error = trimmedText(map, "error");
    if (!error.isEmpty()) {
        failWithLogLine(QStringLiteral("Error checking for updates: %1").arg(error));
        return;
    }

    const QString version = trimmedText(map, "version");
    const QString date = trimmedText(map, "build-date");
    const QString url = trimmedText(map, "url");
    const int beta = map.value(QStringLiteral("beta")).toInt();
    if (version.isEmpty() || date.isEmpty() || url.isEmpty() || !isWebAddress(url)) {
        failWithLogLine(
            QStringLiteral("Error checking for updates: version = %1, date = %2, url = %3").arg(version, date, url));
        return;
    }

    if (VersionChecker::needUpdate(m_appVersion, version)) {
        // Version and address go in before the status, so they are complete when "free" is
        // announced.
        m_presenter->setVersionNew(beta != 0 ? betaVersionText(version) : version);
        m_presenter->setUrl(url);
        m_presenter->setStatus(QStringLiteral("free"));
        processUpdateFound();
    } else {
        m_presenter->setStatus(QStringLiteral("none"));
    }
}

// Limits the announcement only; the presenter already says "free". After "Later" on the 1st it
// stays silent through the 7th and speaks again on the 8th. Without a valid stored date it
// announces at once.
void UpdateChecker::processUpdateFound()
{
    if (!m_bridge->checkForUpdates())
        return;
    const QDate last = m_bridge->lastUpdateChecked();
    if (!last.isValid() || last.daysTo(QDate::currentDate()) >= 7)
        emit updateFound();
}
