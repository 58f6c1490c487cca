/*
 * Holds the dialog's values and emits a change signal only when a value really differs. User
 * actions leave as signals, so the presenter needs no knowledge of who performs the check.
 */
#include "application/Updates/UpdateCheckerPresenter.h"

namespace {

// Stores the value; true when it changed.
bool assign(QString& member, const QString& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

UpdateCheckerPresenter::UpdateCheckerPresenter(const QString& appName, const QString& versionCurrent)
    : m_appName(appName)
    , m_versionCurrent(versionCurrent)
{
}

// The request is emitted last, so a result set by a directly connected receiver is not overwritten
// by "checking".
void UpdateCheckerPresenter::startChecking()
{
    setError(QString());
    setStatus(QStringLiteral("checking"));
    emit checkForUpdates();
}

// The postponement is announced before closed, so directly connected receivers have recorded it by
// the time the dialog goes.
void UpdateCheckerPresenter::later()
{
    emit doLater();
    m_status = QStringLiteral("unknown"); // the dialog is closing; nothing to redraw
    emit closed();
}

void UpdateCheckerPresenter::close()
{
    // Set without statusChanged, as in later.
    m_status = QStringLiteral("unknown");
    emit closed();
}

void UpdateCheckerPresenter::setError(const QString& error)
{
    if (assign(m_error, error))
        emit errorChanged();
}

void UpdateCheckerPresenter::setVersionNew(const QString& version)
{
    if (assign(m_versionNew, version))
        emit versionChanged();
}

void UpdateCheckerPresenter::setStatus(const QString& status)
{
    if (assign(m_status, status))
        emit statusChanged();
}

void UpdateCheckerPresenter::setUrl(const QString& url)
{
    if (assign(m_url, url))
        emit urlChanged();
}
