// Checking a folder before it is monitored, and the jobs of its files.
#include "application/HotFolders/HotFolder.h"

#include "application/Basics/PathWalk.h"
#include "application/Basics/Translate.h"
#include "application/Batch/InterfaceObject.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

// What is at a folder's path, reached as the jobs reach it.
struct FolderAt
{
    aux::PathWalk::Problem problem;
    QString reason;
    std::optional<struct stat> found;

    bool isFolder() const { return found && S_ISDIR(found->st_mode); }
};

FolderAt folderAt(const QString& path)
{
    aux::PathWalk walk(QFile::encodeName(path));
    std::optional<struct stat> found;
    walk.followLinks(found);
    return {walk.problem(), walk.reason(), found};
}

// Why monitoring of the folder cannot start; empty when it can.
QString folderProblem(const HotFolder::Settings& settings, const std::function<void(const QString& path)>& asking)
{
    if (settings.sourceFolder.isEmpty())
        return translate("Hot Folders", "source folder is empty");
    asking(settings.sourceFolder);
    const FolderAt source = folderAt(settings.sourceFolder);
    if (source.problem == aux::PathWalk::Problem::ForeignLink)
        return translate("Hot Folders", "source folder '%1' is not used: %2").arg(settings.sourceFolder, source.reason);
    if (!source.found)
        return translate("Hot Folders", "source folder '%1' does not exist").arg(settings.sourceFolder);
    if (!source.isFolder())
        return translate("Hot Folders", "source folder '%1' is not a folder").arg(settings.sourceFolder);
    asking(settings.targetFolder);
    FolderAt target = folderAt(settings.targetFolder);
    if (target.problem == aux::PathWalk::Problem::ForeignLink)
        return translate("Hot Folders", "output folder '%1' is not used: %2").arg(settings.targetFolder, target.reason);
    if (settings.targetFolder.isEmpty() || !target.found) {
        if (!QDir().mkpath(settings.targetFolder))
            return translate("Hot Folders", "unable to create output folder '%1'").arg(settings.targetFolder);
        target = folderAt(settings.targetFolder);
    }
    if (!target.isFolder())
        return translate("Hot Folders", "output folder '%1' does not exist").arg(settings.targetFolder);
    if (settings.preset.isEmpty())
        return translate("Hot Folders", "preset is not selected");
    asking(settings.preset);
    if (!QFileInfo::exists(settings.preset))
        return translate("Hot Folders", "preset '%1' is not found").arg(settings.preset);
    return QString();
}

} // namespace

QString HotFolder::validate() const
{
    return validate(m_settings, [](const QString&) {});
}

QString HotFolder::validate(const Settings& settings, const std::function<void(const QString& path)>& asking)
{
    if (!settings.enabled)
        return QString();
    const QString problem = folderProblem(settings, asking);
    if (problem.isEmpty())
        return QString();
    return validationError(settings, problem);
}

QString HotFolder::validationError(const Settings& settings, const QString& problem)
{
    return translate("Hot Folders", "Error in '%1': %2").arg(settings.name, problem);
}

HotFolderJobPtr HotFolder::makeJob(const ListedEntry& file)
{
    HotFolderJobSetup setup;
    setup.hotFolderName = m_settings.name;
    setup.source = sourcePath(file.name);
    setup.sourceName = file.encodedName;
    setup.sourceState = file.state;
    setup.target = targetPath(file.name);
    setup.folderPreset = m_settings.preset;
    setup.localPresets = m_settings.localPresets;
    setup.localPresetListed = file.localPreset;
    setup.due = QDateTime::currentDateTimeUtc().addSecs(m_settings.delaySec);
    setup.deleteSourceFiles = m_settings.deleteSourceFiles;
    setup.overwriteTargetFiles = m_settings.overwriteTargetFiles;
    setup.folder = weak_from_this();
    return makeInterfaceObject<HotFolderJob>(std::move(setup));
}

QString HotFolder::sourcePath(const QString& fileName) const
{
    return QDir::toNativeSeparators(QDir(m_settings.sourceFolder).absoluteFilePath(fileName));
}

QString HotFolder::sourceProblem() const
{
    return m_monitor->sourceProblem();
}

void HotFolder::startMonitoring(const MonitorTiming& timing)
{
    startMonitoring(timing, QDeadlineTimer(timing.notAnswering));
}

void HotFolder::startMonitoring(const MonitorTiming& timing, const QDeadlineTimer& firstListing)
{
    m_monitor->start(timing, firstListing);
}

void HotFolder::scan()
{
    m_monitor->scan();
}

void HotFolder::stopMonitoring()
{
    m_monitor->stop();
}

void HotFolder::showJobsAnswering(bool answering)
{
    m_monitor->showJobsAnswering(answering);
}

QStringList HotFolder::knownFiles() const
{
    return m_monitor->knownFiles();
}

void HotFolder::notePendingOutput(const HotFolderJob& job, int folder, const QByteArray& name)
{
    m_monitor->notePendingOutput(job, folder, name);
}

void HotFolder::noteOutput(const HotFolderJob& job, int folder, const QByteArray& name, const FileState& written)
{
    m_monitor->noteOutput(job, folder, name, written);
}

void HotFolder::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    m_monitor->noteJobBegun(job, seen);
}
