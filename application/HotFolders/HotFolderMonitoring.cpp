// Checking a folder before it is monitored, and the jobs of its files.
#include "application/HotFolders/HotFolder.h"

#include "application/Basics/Translate.h"
#include "application/Batch/InterfaceObject.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/HotFolderMonitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Why monitoring of the folder cannot start; empty when it can.
QString folderProblem(const HotFolder::Settings& settings)
{
    if (settings.sourceFolder.isEmpty())
        return translate("Hot Folders", "source folder is empty");
    const QFileInfo source(settings.sourceFolder);
    if (!source.exists())
        return translate("Hot Folders", "source folder '%1' does not exist").arg(settings.sourceFolder);
    if (!source.isDir())
        return translate("Hot Folders", "source folder '%1' is not a folder").arg(settings.sourceFolder);
    if (!QFileInfo::exists(settings.targetFolder) && !QDir().mkpath(settings.targetFolder))
        return translate("Hot Folders", "unable to create output folder '%1'").arg(settings.targetFolder);
    if (!QFileInfo(settings.targetFolder).isDir())
        return translate("Hot Folders", "output folder '%1' does not exist").arg(settings.targetFolder);
    if (settings.preset.isEmpty())
        return translate("Hot Folders", "preset is not selected");
    if (!QFileInfo::exists(settings.preset))
        return translate("Hot Folders", "preset '%1' is not found").arg(settings.preset);
    return QString();
}

} // namespace

QString HotFolder::validate() const
{
    if (!m_settings.enabled)
        return QString();
    const QString problem = folderProblem(m_settings);
    if (problem.isEmpty())
        return QString();
    return translate("Hot Folders", "Error in '%1': %2").arg(m_settings.name, problem);
}

HotFolderJobPtr HotFolder::makeJob(const QString& fileName, const QByteArray& encodedName)
{
    HotFolderJobSetup setup;
    setup.hotFolderName = m_settings.name;
    setup.source = sourcePath(fileName);
    setup.sourceName = encodedName;
    setup.target = targetPath(fileName);
    setup.folderPreset = m_settings.preset;
    setup.localPresets = m_settings.localPresets;
    setup.due = QDateTime::currentDateTimeUtc().addSecs(m_settings.delaySec);
    setup.deleteSourceFiles = m_settings.deleteSourceFiles;
    setup.overwriteTargetFiles = m_settings.overwriteTargetFiles;
    setup.folder = weak_from_this();
    return makeInterfaceObject<HotFolderJob>(std::move(setup));
}

HotFolderJobPtr HotFolder::makeJob(const QString& fileName)
{
    return makeJob(fileName, QFile::encodeName(fileName));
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
    m_monitor->start(timing);
}

void HotFolder::scan()
{
    m_monitor->scan();
}

void HotFolder::stopMonitoring()
{
    m_monitor->stop();
}

QStringList HotFolder::knownFiles() const
{
    return m_monitor->knownFiles();
}

void HotFolder::notePendingOutput(const QString& target)
{
    m_monitor->notePendingOutput(target);
}

void HotFolder::noteOutput(const QString& target, const FileState& written)
{
    m_monitor->noteOutput(target, written);
}

void HotFolder::noteJobBegun(const HotFolderJob& job, const FileState& seen)
{
    m_monitor->noteJobBegun(job, seen);
}
