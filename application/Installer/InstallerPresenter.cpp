/*
 * Keeps the list of Acrobat installations behind the installer page, records where the user wants
 * the plug-in and has a privileged child make it so. install writes the list as a plan into a
 * temporary file, passes the file's path to runElevated and waits for the end. It then reads the
 * installations anew and shows the texts of the result. Signals tell the page when the list or the
 * texts are set.
 */
#include "application/Installer/InstallerPresenter.h"

#include "application/Installer/AcrobatDiscovery.h"
#include "application/Installer/ElevatedRun.h"
#include "application/Installer/InstallationPlan.h"
#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QVariantMap>

InstallerPresenter::InstallerPresenter()
    : m_acrobats(discoverAcrobats())
{
}

void InstallerPresenter::toggle(int idx, bool installed)
{
    // A row outside the list, or a state that is already set, changes nothing and emits nothing.
    if (idx < 0 || idx >= m_acrobats.size() || m_acrobats[idx].installed == installed)
        return;
    m_acrobats[idx].installed = installed;
    emit acrobatsChanged();
}

bool InstallerPresenter::install()
{
    // Owner-only, and removed when this returns.
    QTemporaryFile planFile;
    if (!planFile.open()) {
        toolbox::logger::error() << "Can't install extensions: failed to create a temporary file";
        showErrorTexts(translate("Installer", "Unable to install extensions."),
                       translate("Installer", "Please contact the developers."));
        return false;
    }
    QVariantList plan;
    // Unwanted rows go into the plan as well, because their entries are what removes a link.
    for (const AcrobatInstallation& acrobat : m_acrobats)
        plan.append(planEntry(acrobat));
    writeInstallationPlan(planFile, plan);
    // The child opens the file by its name, so buffered bytes must be written out before it
    // starts. planFile must also live until runElevated returns, since its destructor deletes the
    // file.
    planFile.flush();

    const QString planPath = QDir::toNativeSeparators(planFile.fileName());
    const QString logPath = QStringLiteral("%1/logs/installation-plugin-3.txt").arg(appDataLocation());
    toolbox::logger::info() << "Installation instructions stored to: " << planPath;
    toolbox::logger::info() << "Log file is saved to: " << logPath;
    toolbox::logger::info() << "Running child process with extra privileges";
    const ElevatedRunResult result =
        runElevated({QStringLiteral("--install-plugins=") + planPath, QStringLiteral("--log-file=") + logPath});

    // The list shows again what is on disk, failed entries included.
    m_acrobats = discoverAcrobats();
    emit acrobatsChanged();
    // After a success both texts are empty, which clears the error of an earlier run.
    showErrorTexts(result.errorTitle, result.errorDescription);
    return result.success;
}

void InstallerPresenter::quit()
{
    QCoreApplication::quit();
}

QVariantList InstallerPresenter::acrobats() const
{
    QVariantList rows;
    for (const AcrobatInstallation& acrobat : m_acrobats) {
        rows.append(QVariantMap{
            {QStringLiteral("name"), acrobat.name},
            {QStringLiteral("path"), acrobat.path},
            {QStringLiteral("installed"), acrobat.installed},
            {QStringLiteral("platform"), acrobat.platform},
        });
    }
    return rows;
}

void InstallerPresenter::showErrorTexts(const QString& title, const QString& description)
{
    m_errorTitle = title;
    m_errorDescription = description;
    emit errorTitleChanged();
    emit errorDescriptionChanged();
}
