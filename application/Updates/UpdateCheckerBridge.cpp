/*
 * Passes the checker's questions on to the Qt application object, the settings store and the log,
 * keeping no state of its own. The questions about betas and extras have constant answers.
 */
#include "application/Updates/UpdateCheckerBridge.h"

#include "basics/Settings.h"
#include "toolbox/logger/log.h"

#include <QCoreApplication>

// Creating the bridge writes to the settings, bringing the stored choice in line with what
// includeBetas answers.
UpdateCheckerBridge::UpdateCheckerBridge()
{
    Settings::instance().setCheckForUpdatesIncludingBetas(true);
}

QString UpdateCheckerBridge::appName() const
{
    return QCoreApplication::applicationName();
}

// UpdateChecker copies this once in its constructor, so the application's version has to be set
// before then.
QString UpdateCheckerBridge::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

bool UpdateCheckerBridge::isBeta() const
{
    return true;
}

bool UpdateCheckerBridge::checkUpdatesDisabled() const
{
    return Settings::instance().checkUpdatesDisabled();
}

bool UpdateCheckerBridge::checkForUpdates() const
{
    return Settings::instance().checkForUpdates();
}

bool UpdateCheckerBridge::includeBetas() const
{
    return true;
}

QDate UpdateCheckerBridge::lastUpdateChecked() const
{
    return Settings::instance().lastUpdateChecked();
}

void UpdateCheckerBridge::setLastUpdateChecked(const QDate& date)
{
    Settings::instance().setLastUpdateChecked(date);
}

// Being empty, it keeps the "extras" item out of the request.
QString UpdateCheckerBridge::extras() const
{
    return {};
}

void UpdateCheckerBridge::log(const QString& text)
{
    toolbox::logger::error() << text;
}
