#include "application/HotFolders/HotFolderMonitor.h"

#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/HotFolders/HotFolderJob.h"
#include "toolbox/logger/log.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

namespace {

// What the job list says while a monitored folder's files cannot be seen.
QString sourceFolderProblem(const HotFolder& folder, const FolderListing& listing)
{
    if (listing.missing)
        return translate("Hot Folders", "%1: the source folder '%2' is missing; monitoring resumes when it is back")
            .arg(folder.name(), folder.sourceFolder());
    return translate("Hot Folders", "%1: the source folder '%2' cannot be read (%3); monitoring resumes when it can")
        .arg(folder.name(), folder.sourceFolder(), listing.problem);
}

} // namespace

HotFolderMonitor::HotFolderMonitor(HotFolder& folder)
    : m_folder(folder)
{
    m_scanSoon.setSingleShot(true);
    m_scanSoon.setInterval(0);
    connect(&m_scanSoon, &QTimer::timeout, this, &HotFolderMonitor::scan);
    connect(&m_lookAgain, &QTimer::timeout, this, &HotFolderMonitor::scan);
}

HotFolderMonitor::~HotFolderMonitor() = default;

QStringList HotFolderMonitor::knownFiles() const
{
    QMutexLocker lock(&m_knownFilesLock);
    QStringList names;
    for (auto known = m_knownFiles.cbegin(); known != m_knownFiles.cend(); ++known)
        names.append(QFile::decodeName(known.key()));
    names.sort(Qt::CaseSensitive);
    return names;
}

QByteArray HotFolderMonitor::nameInSourceFolder(const QString& target) const
{
    const QFileInfo file(target);
    return aux::isSameFile(m_folder.sourceFolder(), file.absolutePath()) ? QFile::encodeName(file.fileName())
                                                                         : QByteArray();
}

void HotFolderMonitor::notePendingOutput(const QString& target)
{
    const QByteArray name = nameInSourceFolder(target);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&m_knownFilesLock);
    ++m_pendingOutputs[name];
}

void HotFolderMonitor::noteOutput(const QString& target, const FileState& written)
{
    const QByteArray name = nameInSourceFolder(target);
    if (name.isEmpty())
        return;
    QMutexLocker lock(&m_knownFilesLock);
    const auto pending = m_pendingOutputs.find(name);
    if (pending != m_pendingOutputs.end() && --*pending <= 0)
        m_pendingOutputs.erase(pending);
    if (written.exists)
        m_knownFiles.insert(name, {written, {}});
}

void HotFolderMonitor::noteJobBegun(const HotFolderJob& job, const FileState& seen)
{
    QMutexLocker lock(&m_knownFilesLock);
    // None when a newer job has the name: the file went and came back meanwhile.
    const auto known = std::find_if(m_knownFiles.begin(), m_knownFiles.end(),
                                    [&job](const KnownFile& file) { return file.waitingJob.lock().get() == &job; });
    if (known == m_knownFiles.end())
        return;
    known->state = seen;
    known->waitingJob.reset();
}

void HotFolderMonitor::start(const MonitorTiming& timing)
{
    if (!m_folder.enabled())
        return;
    {
        QMutexLocker lock(&m_knownFilesLock);
        m_knownFiles.clear();
        m_pendingOutputs.clear();
        m_skipListedFiles = m_folder.skipExistingFiles();
    }
    m_reportedOthers.clear();
    m_listedFolder = FileState();
    m_folderWentMissing = false;
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, &m_scanSoon, qOverload<>(&QTimer::start));
    m_lookAgain.setInterval(int(timing.folderLook.count()));
    m_lookAgain.start();
    scan();
}

void HotFolderMonitor::scan()
{
    QMutexLocker lock(&m_knownFilesLock);
    const FolderListing listing = m_folder.matchingFiles();
    if (listing.failed()) {
        m_folderWentMissing = m_folderWentMissing || listing.missing;
        lock.unlock();
        return showSourceProblem(sourceFolderProblem(m_folder, listing));
    }
    // A folder made again holds other files, even one with a known file's
    // name, size and time in the inode that a removed file freed. It may
    // have the removed folder's inode too: one seen missing is made again.
    const bool folderMadeAgain =
        m_folderWentMissing || (m_listedFolder.exists && !m_listedFolder.isSameFileAs(listing.folder));
    m_folderWentMissing = false;
    m_listedFolder = listing.folder;
    watch(folderMadeAgain);
    if (m_skipListedFiles) {
        for (const ListedEntry& file : listing.files)
            m_knownFiles.insert(file.encodedName, {file.state, {}});
        m_skipListedFiles = false;
    }
    forgetFilesGone(listing, folderMadeAgain);
    std::vector<HotFolderJobPtr> made;
    for (const ListedEntry& file : listing.files) {
        if (HotFolderJobPtr job = jobFor(file))
            made.push_back(std::move(job));
    }
    lock.unlock();
    for (const HotFolderJobPtr& job : made)
        emit newJob(job);
    reportOthers(listing.others);
    showSourceProblem(QString());
}

HotFolderJobPtr HotFolderMonitor::jobFor(const ListedEntry& file)
{
    if (m_pendingOutputs.contains(file.encodedName))
        return nullptr;
    const auto known = m_knownFiles.find(file.encodedName);
    if (known != m_knownFiles.end()) {
        if (!known->waitingJob.expired()) {
            known->state = file.state;
            return nullptr;
        }
        if (known->state == file.state)
            return nullptr;
    }
    HotFolderJobPtr job = m_folder.makeJob(file.name, file.encodedName);
    m_knownFiles.insert(file.encodedName, {file.state, job});
    return job;
}

void HotFolderMonitor::forgetFilesGone(const FolderListing& listing, bool folderMadeAgain)
{
    QSet<QByteArray> listed;
    for (const std::vector<ListedEntry>* entries : {&listing.files, &listing.others}) {
        for (const ListedEntry& entry : *entries)
            listed.insert(entry.encodedName);
    }
    for (auto known = m_knownFiles.begin(); known != m_knownFiles.end();) {
        const bool gone = folderMadeAgain || !listed.contains(known.key());
        if (gone && known->waitingJob.expired())
            known = m_knownFiles.erase(known);
        else
            ++known;
    }
}

void HotFolderMonitor::watch(bool folderMadeAgain)
{
    // The watcher stops watching a folder that goes, and never sees the one
    // made in its place.
    if (!m_watcher || (!folderMadeAgain && !m_watcher->directories().isEmpty()))
        return;
    m_watcher->removePath(m_folder.sourceFolder());
    m_watcher->addPath(m_folder.sourceFolder());
}

void HotFolderMonitor::reportOthers(const std::vector<ListedEntry>& others)
{
    QHash<QByteArray, FileState> reported;
    for (const ListedEntry& other : others) {
        const auto earlier = m_reportedOthers.constFind(other.encodedName);
        if (earlier == m_reportedOthers.constEnd() || *earlier != other.state)
            toolbox::logger::warn() << "Hot folder '" << m_folder.name() << "': " << m_folder.sourcePath(other.name)
                                    << " is " << other.kind << ", no file to impose";
        reported.insert(other.encodedName, other.state);
    }
    m_reportedOthers.swap(reported);
}

void HotFolderMonitor::showSourceProblem(const QString& problem)
{
    if (problem == m_sourceProblem)
        return;
    if (problem.isEmpty())
        toolbox::logger::info() << "Hot folder '" << m_folder.name() << "': the source folder "
                                << m_folder.sourceFolder() << " is read again";
    else
        toolbox::logger::warn() << problem;
    m_sourceProblem = problem;
    emit sourceProblemChanged();
}

void HotFolderMonitor::stop()
{
    m_watcher.reset();
    m_scanSoon.stop();
    m_lookAgain.stop();
    if (m_sourceProblem.isEmpty())
        return;
    m_sourceProblem.clear();
    emit sourceProblemChanged();
}
