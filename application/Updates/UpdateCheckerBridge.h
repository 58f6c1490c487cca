#pragma once

#include <QDate>
#include <QString>

// What the update checker needs of the application: its identity, the update
// settings and the log.
class IUpdateCheckerBridge
{
public:
    virtual ~IUpdateCheckerBridge() = default;

    virtual QString appName() const = 0;
    virtual QString appVersion() const = 0;
    virtual bool isBeta() const = 0;
    virtual bool checkUpdatesDisabled() const = 0;
    virtual bool checkForUpdates() const = 0;
    virtual bool includeBetas() const = 0;
    virtual QDate lastUpdateChecked() const = 0;
    virtual void setLastUpdateChecked(const QDate& date) = 0;
    virtual QString extras() const = 0;
    virtual void log(const QString& text) = 0;
};

// The running application's answers, from the Qt application object and the settings store.
class UpdateCheckerBridge : public IUpdateCheckerBridge
{
public:
    UpdateCheckerBridge();

    QString appName() const override;
    QString appVersion() const override;
    bool isBeta() const override;
    bool checkUpdatesDisabled() const override;
    bool checkForUpdates() const override;
    bool includeBetas() const override;
    QDate lastUpdateChecked() const override;
    void setLastUpdateChecked(const QDate& date) override;
    QString extras() const override;
    void log(const QString& text) override;
};
