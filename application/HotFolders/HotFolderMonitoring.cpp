// Watching the source folder and turning its new files into jobs.
#include "application/HotFolders/HotFolder.h"

#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/Batch/InterfaceObject.h"
#include "application/HotFolders/HotFolderJob.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>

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

HotFolderJobPtr HotFolder::makeJob(const QString& fileName)
{
    HotFolderJobSetup setup;
    setup.hotFolderName = m_settings.name;
    setup.source = QDir::toNativeSeparators(QDir(m_settings.sourceFolder).absoluteFilePath(fileName));
    setup.target = targetPath(fileName);
    setup.folderPreset = m_settings.preset;
    setup.localPresets = m_settings.localPresets;
    setup.due = QDateTime::currentDateTimeUtc().addSecs(m_settings.delaySec);
    setup.deleteSourceFiles = m_settings.deleteSourceFiles;
    setup.overwriteTargetFiles = m_settings.overwriteTargetFiles;
    setup.folder = weak_from_this();
    return makeInterfaceObject<HotFolderJob>(std::move(setup));
}

QStringList HotFolder::knownFiles() const
{
    QMutexLocker lock(&m_knownFilesLock);
    return m_knownFiles;
}

QString HotFolder::nameInSourceFolder(const QString& target) const
{
    const QFileInfo file(target);
    return aux::isSameFile(m_settings.sourceFolder, file.absolutePath()) ? file.fileName() : QString();
}

void HotFolder::notePendingOutput(const QString& target)
{
    const QString name = nameInSourceFolder(target);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&m_knownFilesLock);
    m_pendingOutputs.append(name);
}

void HotFolder::noteOutput(const QString& target)
{
    const QString name = nameInSourceFolder(target);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&m_knownFilesLock);
    m_pendingOutputs.removeOne(name);
    if (!m_knownFiles.contains(name))
        m_knownFiles.append(name);
}

void HotFolder::startMonitoring()
{
    if (!m_settings.enabled)
        return;
    {
        QMutexLocker lock(&m_knownFilesLock);
        m_knownFiles = m_settings.skipExistingFiles ? matchingFiles() : QStringList();
    }
    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList{m_settings.sourceFolder});
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &HotFolder::scan);
    if (!m_settings.skipExistingFiles)
        scan();
}

void HotFolder::scan()
{
    QMutexLocker lock(&m_knownFilesLock);
    const QStringList files = matchingFiles();
    for (const QString& name : files) {
        // The controller's queue lock is taken inside this one.
        if (!m_knownFiles.contains(name) && !m_pendingOutputs.contains(name))
            emit newJob(makeJob(name));
    }
    // Names that went are forgotten, so that a file put back is a new job;
    // a job's output stays known while the job writes it.
    m_knownFiles = files;
    for (const QString& pending : qAsConst(m_pendingOutputs)) {
        if (!m_knownFiles.contains(pending))
            m_knownFiles.append(pending);
    }
}

void HotFolder::stopMonitoring()
{
    m_watcher.reset();
}
