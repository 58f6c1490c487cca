#pragma once

#include "application/Installer/AcrobatInstallation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// Behind the interface's plug-in installer page: the Acrobat installations
// found, each with the state the user wants, and the privileged run that makes
// the plug-in links so.
class InstallerPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList acrobats READ acrobats NOTIFY acrobatsChanged)
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY errorTitleChanged)
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY errorDescriptionChanged)

public:
    InstallerPresenter();

    // Sets whether the plug-in is wanted in the Acrobat of row idx.
    Q_INVOKABLE void toggle(int idx, bool installed);
    // Makes the links on disk what the list wants; true when the run succeeded.
    Q_INVOKABLE bool install();
    Q_INVOKABLE void quit();

    // One map per Acrobat: "name", "path", "installed", "platform".
    QVariantList acrobats() const;
    QString errorTitle() const { return m_errorTitle; }
    QString errorDescription() const { return m_errorDescription; }

signals:
    void acrobatsChanged();
    void errorTitleChanged();
    void errorDescriptionChanged();

private:
    // Sets both texts and signals both, changed or not.
    void showErrorTexts(const QString& title, const QString& description);

    QList<AcrobatInstallation> m_acrobats;
    QString m_errorTitle;
    QString m_errorDescription;
};
