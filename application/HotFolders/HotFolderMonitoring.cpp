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
#include <QSet>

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
    setup.source = sourcePath(fileName);
    setup.target = targetPath(fileName);
    setup.folderPreset = m_settings.preset;
    setup.localPresets = m_settings.localPresets;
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

void HotFolder::noteFailure(const HotFolderJob& job, const FileState& seen)
{
    const QString source = job.source();
    {
        QMutexLocker lock(&m_knownFilesLock);
        const auto file = m_fileJobs.find(QFileInfo(source).fileName());
        if (file == m_fileJobs.end() || file->latest.lock().get() != &job)
            return;
        file->failedAs = seen;
    }
    // The watcher belongs to the interface thread.
    QMetaObject::invokeMethod(
        this, [this, source] { watchFailedFile(source); }, Qt::QueuedConnection);
}

void HotFolder::watchFailedFile(const QString& path)
{
    if (!m_watcher)
        return;
    if (QFileInfo::exists(path))
        m_watcher->addPath(path);
    scan();
}

void HotFolder::startMonitoring()
{
    if (!m_settings.enabled)
        return;
    {
        QMutexLocker lock(&m_knownFilesLock);
        m_knownFiles = m_settings.skipExistingFiles ? matchingFiles() : QStringList();
        m_fileJobs.clear();
    }
    m_watcher = std::make_unique<QFileSystemWatcher>(QStringList{m_settings.sourceFolder});
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &HotFolder::scan);
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &HotFolder::scan);
    if (!m_settings.skipExistingFiles)
        scan();
}

void HotFolder::scan()
{
    QMutexLocker lock(&m_knownFilesLock);
    const QStringList files = matchingFiles();
    forgetFilesGone(files);
    for (const QString& name : files) {
        const bool unknown = !m_knownFiles.contains(name) && !m_pendingOutputs.contains(name);
        if (unknown || changedSinceItsJobFailed(name))
            makeJobFor(name);
    }
    // Names that went are forgotten, so that a file put back is a new job;
    // a job's output stays known while the job writes it.
    m_knownFiles = files;
    for (const QString& pending : qAsConst(m_pendingOutputs)) {
        if (!m_knownFiles.contains(pending))
            m_knownFiles.append(pending);
    }
}

void HotFolder::makeJobFor(const QString& name)
{
    const HotFolderJobPtr job = makeJob(name);
    m_fileJobs.insert(name, {job, std::nullopt});
    // The controller's queue lock is taken inside this one.
    emit newJob(job);
}

bool HotFolder::changedSinceItsJobFailed(const QString& name)
{
    const auto file = m_fileJobs.constFind(name);
    if (file == m_fileJobs.constEnd() || !file->failedAs)
        return false;
    const QString path = sourcePath(name);
    if (FileState::of(path) == *file->failedAs)
        return false;
    if (m_watcher)
        m_watcher->removePath(path);
    return true;
}

void HotFolder::forgetFilesGone(const QStringList& files)
{
    if (m_fileJobs.isEmpty())
        return;
    const QSet<QString> present(files.begin(), files.end());
    for (auto file = m_fileJobs.begin(); file != m_fileJobs.end();) {
        if (present.contains(file.key())) {
            ++file;
            continue;
        }
        if (file->failedAs && m_watcher)
            m_watcher->removePath(sourcePath(file.key()));
        file = m_fileJobs.erase(file);
    }
}

void HotFolder::stopMonitoring()
{
    m_watcher.reset();
}
