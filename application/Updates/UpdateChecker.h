#pragma once

#include "application/Updates/NetworkRequest.h"
#include "application/Updates/UpdateCheckerBridge.h"
#include "application/Updates/UpdateCheckerPresenter.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

// Asks the update service once after start-up (unless disabled) or when the
// dialog asks, reads the reply into the presenter, and announces a newer
// version unless the user chose "Later" within the last six days.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(std::shared_ptr<IUpdateCheckerBridge> bridge);

    // The automatic check, one second from now, at most once per process.
    void start();
    // Reading it ends the chance of an automatic check in this process.
    std::shared_ptr<UpdateCheckerPresenter> presenter();

signals:
    void updateFound();

private:
    void checkAtStartup();
    void doStart();
    void onLater();
    void onReply(const QVariantMap& map);
    // The user is told in the interface's language, the log in English.
    void failWithLogLine(const QString& logLine);
    void processUpdateFound();

    static bool m_firstTime;

    std::shared_ptr<IUpdateCheckerBridge> m_bridge;
    QString m_appName;
    QString m_appVersion;
    std::shared_ptr<UpdateCheckerPresenter> m_presenter;
    NetworkRequest m_request;
};
