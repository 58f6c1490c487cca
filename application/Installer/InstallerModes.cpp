/*
 * Carries out a plan of plug-in links to make and remove, logs the steps and returns the process
 * exit code. The plan comes either from a file, which installPluginsFromPlan checks and reads, or
 * from the installations found on disk, which uninstallAllPlugins turns into entries that want no
 * link. Both ways end in executeInstallationPlan, which hands the entries one after another to
 * install or remove and goes on after a failure.
 */
#include "application/Installer/InstallerModes.h"

#include "application/Installer/AcrobatDiscovery.h"
#include "application/Installer/InstallationPlan.h"
#include "application/Installer/PluginLink.h"
#include "toolbox/logger/log.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace logger = toolbox::logger;

namespace {

constexpr int everyEntryDone = 0;
constexpr int someEntryFailed = 1;
constexpr int planUnreadable = 2;

QString entryText(const QVariantMap& entry, const char* key)
{
    // A missing key gives an invalid variant and so an empty string. A boolean comes out as "true"
    // or "false", which is how logPlan shows the enabled flag.
    return entry.value(QLatin1String(key)).toString();
}

void logPlan(const QVariantList& plan)
{
    logger::info() << "Installation plan:";
    for (const QVariant& item : plan) {
        const QVariantMap entry = item.toMap();
        logger::info() << " - path: " << entryText(entry, plan_keys::symlink)
                       << ", install: " << entryText(entry, plan_keys::enabled)
                       << ", version:" << entryText(entry, plan_keys::acrobatVersion)
                       << ", main path: " << entryText(entry, plan_keys::acrobatPath);
    }
}

// Makes the entry's link, replacing whatever link is there; false on failure.
bool install(const QVariantMap& entry, const QString& link, const QString& target)
{
    // The old link has to go first, since linkPlugin replaces nothing, not even a link that points
    // nowhere. A real file or folder at the path makes unlinkPlugin fail, so it stays and the
    // entry counts as failed.
    if (existsOrIsLink(link)) {
        logger::info() << "Symlink " << link << " already exists. Trying to remove it first";
        if (!unlinkPlugin(entry)) {
            logger::error() << " - FAILED, skipping this Acrobat";
            return false;
        }
        logger::info() << " - removed successfully";
    }
    if (!linkPlugin(entry, target)) {
        logger::error() << "Installing " << link << "... FAILED";
        return false;
    }
    logger::info() << "Installing " << link << "... OK";
    return true;
}

// Removes the entry's link; false on failure. Nothing is removed at a path
// that is no plug-in link's, and that is no failure: nothing was wanted there.
bool remove(const QVariantMap& entry, const QString& link)
{
    // An absent link is a success, so a plan that has already been carried out can be run again.
    if (!existsOrIsLink(link)) {
        logger::info() << "Skipping " << link << " as it does not exist";
        return true;
    }
    if (!isPluginLinkPath(link)) {
        logger::info() << "Skipping " << link << " as it is no plug-in link";
        return true;
    }
    if (!unlinkPlugin(entry)) {
        logger::error() << "Removing " << link << "... FAILED";
        return false;
    }
    logger::info() << "Removing " << link << "... OK";
    return true;
}

} // namespace

int executeInstallationPlan(const QVariantList& plan)
{
    logPlan(plan);
    const QString target = pluginBundlePath();
    logger::info() << "Plugin folder location: " << target;
    logger::info() << "Processing according to the plan";

    int errors = 0;
    for (const QVariant& item : plan) {
        const QVariantMap entry = item.toMap();
        const QString link = entryText(entry, plan_keys::symlink);
        const bool wanted = entry.value(QLatin1String(plan_keys::enabled)).toBool();
        // install does not test the path itself, so this has to come before it; remove makes the
        // same test on its own. A wanted entry without a "symlink" key has an empty path and fails
        // here.
        if (wanted && !isPluginLinkPath(link)) {
            // Nothing is made at a path that is no plug-in link's.
            logger::error() << "Installing " << link << "... FAILED";
            ++errors;
            continue;
        }
        // If two of three entries fail, the third is still carried out, errors ends at 2 and the
        // result is 1.
        if (!(wanted ? install(entry, link, target) : remove(entry, link)))
            ++errors;
    }
    logger::info() << "Installation done. Number of errors: " << errors;
    return errors > 0 ? someEntryFailed : everyEntryDone;
}

bool installerLogAccepted(const QString& logPath)
{
    // A path where nothing exists yet is accepted, so a new log can be started there.
    return !QFileInfo(logPath).isSymLink();
}

int installPluginsFromPlan(const QString& planPath)
{
    // A link that points nowhere passes this test, so the next one reports it as a link and not as
    // a missing file.
    if (!existsOrIsLink(planPath)) {
        logger::info() << " - Error: File not found";
        return planUnreadable;
    }
    if (QFileInfo(planPath).isSymLink()) {
        logger::error() << " - Error: The plan file is a symbolic link";
        return planUnreadable;
    }
    QFile file(planPath);
    if (!file.open(QIODevice::ReadOnly)) {
        logger::info() << " - Error: Can't open file";
        return planUnreadable;
    }
    const std::optional<QVariantList> plan = readInstallationPlan(file);
    if (!plan) {
        logger::error() << " - Error: The plan file is damaged";
        return planUnreadable;
    }
    return executeInstallationPlan(*plan);
}

int uninstallAllPlugins()
{
    QVariantList plan;
    for (AcrobatInstallation installation : discoverAcrobats()) {
        if (!installation.installed)
            continue;
        // The loop variable is a copy; clearing the flag makes planEntry write an entry that
        // removes the link. With nothing installed the plan stays empty and the result is 0.
        installation.installed = false;
        plan.append(planEntry(installation));
    }
    return executeInstallationPlan(plan);
}
