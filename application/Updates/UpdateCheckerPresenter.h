/*
 * Sits between the update dialog and UpdateChecker. The checker writes results through the
 * setters, and the dialog reads them as properties that notify on change. In the other direction,
 * the dialog's invokable calls come out as signals, two of which the checker is connected to.
 */
#pragma once

#include <QObject>
#include <QString>

// What the update dialog shows: the status of the last check and, when a newer
// version was found, its name and address.
class UpdateCheckerPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString versionCurrent READ versionCurrent CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(QString versionNew READ versionNew NOTIFY versionChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString urlUpdate READ urlUpdate NOTIFY urlChanged)

public:
    UpdateCheckerPresenter(const QString& appName, const QString& versionCurrent);

    Q_INVOKABLE void startChecking();
    Q_INVOKABLE void later();
    Q_INVOKABLE void close();

    QString versionCurrent() const { return m_versionCurrent; }
    QString appName() const { return m_appName; }
    QString error() const { return m_error; }
    QString versionNew() const { return m_versionNew; }
    // "unknown", "checking", "none", "error" or "free"
    QString status() const { return m_status; }
    QString urlUpdate() const { return m_url; }

    void setError(const QString& error);
    void setVersionNew(const QString& version);
    void setStatus(const QString& status);
    void setUrl(const QString& url);

signals:
    // Asks for a check; the outcome returns through the setters.
    void checkForUpdates();
    void doLater();
    void closed();
    void statusChanged();
    // Belongs to versionNew; the current version is constant and needs no signal.
    void versionChanged();
    void errorChanged();
    void urlChanged();

private:
    QString m_appName;
    QString m_versionCurrent;
    // Both ways of closing the dialog return to this value.
    QString m_status = QStringLiteral("unknown");
    QString m_error;
    // Keeps its value when a later check finds nothing, so it is meaningful only while the status
    // is "free"; the same holds for the address.
    QString m_versionNew;
    QString m_url;
};
