#include "application/HotFolders/HotFolderMonitor.h"

#include "application/Basics/FileSystemTraits.h"
#include "application/Basics/Translate.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/ListingThreads.h"
#include "toolbox/logger/log.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSet>
#include <QWaitCondition>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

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

// The folder open at the descriptor, looked at before the known files' lock
// is taken: a target folder on a share that does not answer holds the job
// that writes there, not the interface thread.
std::optional<struct stat> statusOf(int folder)
{
    struct stat status = {};
    if (folder < 0 || ::fstat(folder, &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

struct HotFolderMonitor::Listed
{
    quint64 run = 0;
    // The listing's place among those begun.
    quint64 number = 0;
    FolderListing listing;
    // The watch of the folder listed.
    FolderWatch::Added watch;
    // Its file system tells the watch of every change made to it.
    bool watchSeesAll = false;
};

// Where a listing's thread leaves what it found: with the monitor while it
// is there, nowhere once it has gone.
class HotFolderMonitor::Mailbox
{
public:
    explicit Mailbox(HotFolderMonitor* monitor)
        : m_monitor(monitor)
    {
    }

    void expect(bool listing)
    {
        QMutexLocker lock(&m_lock);
        m_expected = listing;
    }

    // A listing about to end is let end first, for a little while: as the
    // program ends, what it uses goes. One that does not answer is left.
    void close()
    {
        QMutexLocker lock(&m_lock);
        m_monitor = nullptr;
        if (m_expected)
            m_delivered.wait(&m_lock, 500);
    }

    // The listing expected, when it comes before the deadline.
    std::optional<Listed> await(const QDeadlineTimer& deadline)
    {
        QMutexLocker lock(&m_lock);
        m_awaited = true;
        while (m_expected && m_delivered.wait(&m_lock, deadline)) { }
        m_awaited = false;
        return std::exchange(m_handed, std::nullopt);
    }

    void deliver(Listed listed)
    {
        QMutexLocker lock(&m_lock);
        m_expected = false;
        m_delivered.wakeAll();
        if (m_awaited) {
            m_handed = std::move(listed);
            return;
        }
        if (!m_monitor)
            return;
        // Queued calls to an object go with it, and it goes only after it
        // closed the box.
        HotFolderMonitor* monitor = m_monitor;
        QMetaObject::invokeMethod(
            monitor, [monitor, listed = std::move(listed)] { monitor->take(listed); }, Qt::QueuedConnection);
    }

private:
    QMutex m_lock;
    QWaitCondition m_delivered;
    HotFolderMonitor* m_monitor;
    bool m_expected = false;
    bool m_awaited = false;
    std::optional<Listed> m_handed;
};

void MonitorNotes::notePendingOutput(const HotFolderJob& job, int folder, const QByteArray& name)
{
    const std::optional<struct stat> status = statusOf(folder);
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->notePendingOutput(job, status, name);
}

void MonitorNotes::noteOutput(const HotFolderJob& job, int folder, const QByteArray& name, const FileState& written)
{
    const std::optional<struct stat> status = statusOf(folder);
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->noteOutput(job, status, name, written);
}

void MonitorNotes::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->noteJobBegun(job, seen);
}

HotFolderMonitor::HotFolderMonitor(HotFolder& folder)
    : m_folder(folder)
    , m_notes(std::make_shared<MonitorNotes>(this))
    , m_mailbox(std::make_shared<Mailbox>(this))
{
    m_scanSoon.setSingleShot(true);
    m_scanSoon.setInterval(0);
    connect(&m_scanSoon, &QTimer::timeout, this, &HotFolderMonitor::scan);
    connect(&m_lookAgain, &QTimer::timeout, this, &HotFolderMonitor::scan);
    m_notAnswering.setSingleShot(true);
    connect(&m_notAnswering, &QTimer::timeout, this, &HotFolderMonitor::showNotAnswering);
}

HotFolderMonitor::~HotFolderMonitor()
{
    {
        QMutexLocker lock(&m_notes->m_lock);
        m_notes->m_monitor = nullptr;
    }
    m_mailbox->close();
}

QStringList HotFolderMonitor::knownFiles() const
{
    QMutexLocker lock(&m_knownFilesLock);
    QStringList names;
    for (auto known = m_knownFiles.cbegin(); known != m_knownFiles.cend(); ++known)
        names.append(QFile::decodeName(known.key()));
    names.sort(Qt::CaseSensitive);
    return names;
}

bool HotFolderMonitor::isSourceFolder(const std::optional<struct stat>& folder) const
{
    return folder && m_listedFolder && quint64(folder->st_dev) == m_listedFolder->device &&
           quint64(folder->st_ino) == m_listedFolder->inode;
}

void HotFolderMonitor::notePendingOutput(const HotFolderJob& job, int folder, const QByteArray& name)
{
    notePendingOutput(job, statusOf(folder), name);
}

void HotFolderMonitor::notePendingOutput(const HotFolderJob& job, const std::optional<struct stat>& status,
                                         const QByteArray& name)
{
    QMutexLocker lock(&m_knownFilesLock);
    if (isSourceFolder(status))
        m_pendingOutputs.insert(&job, name);
}

void HotFolderMonitor::noteOutput(const HotFolderJob& job, int folder, const QByteArray& name, const FileState& written)
{
    noteOutput(job, statusOf(folder), name, written);
}

void HotFolderMonitor::noteOutput(const HotFolderJob& job, const std::optional<struct stat>& status,
                                  const QByteArray& name, const FileState& written)
{
    QMutexLocker lock(&m_knownFilesLock);
    m_pendingOutputs.remove(&job);
    if (written.exists && isSourceFolder(status))
        m_knownFiles.insert(name, {written, {}, m_listingsBegun});
}

void HotFolderMonitor::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    QMutexLocker lock(&m_knownFilesLock);
    // None when a newer job has the name: the file went and came back meanwhile.
    const auto known = std::find_if(m_knownFiles.begin(), m_knownFiles.end(),
                                    [&job](const KnownFile& file) { return file.waitingJob.lock().get() == &job; });
    if (known == m_knownFiles.end())
        return;
    if (seen)
        known->state = *seen;
    known->waitingJob.reset();
}

void HotFolderMonitor::start(const MonitorTiming& timing, const QDeadlineTimer& firstListing)
{
    if (!m_folder.enabled())
        return;
    {
        QMutexLocker lock(&m_knownFilesLock);
        m_knownFiles.clear();
        m_pendingOutputs.clear();
        m_skipListedFiles = m_folder.skipExistingFiles();
        m_listedFolder.reset();
    }
    m_reportedOthers.clear();
    m_earlierFolder.reset();
    m_folderWentMissing = false;
    ++m_run;
    m_running = true;
    m_timing = timing;
    m_watchProblemLogged = false;
    m_watch = std::make_unique<FolderWatch>();
    connect(m_watch.get(), &FolderWatch::changed, &m_scanSoon, qOverload<>(&QTimer::start));
    m_lookAgain.start(int(timing.folderLook.count()));
    m_notAnswering.setInterval(int(timing.notAnswering.count()));
    // A listing of an earlier run that is still out holds this run's first.
    if (m_listing)
        m_notAnswering.start();
    scan();
    // The files present at the start are those of its first listing: one
    // taken at once leaves none that arrives later among them.
    if (std::optional<Listed> listed = m_mailbox->await(firstListing))
        take(*listed);
}

void HotFolderMonitor::scan()
{
    if (!m_running)
        return;
    if (m_listing) {
        m_listAgain = true;
        return;
    }
    beginListing();
}

void HotFolderMonitor::beginListing()
{
    m_listing = true;
    m_listAgain = false;
    m_notAnswering.start();
    m_mailbox->expect(true);
    quint64 number = 0;
    {
        QMutexLocker lock(&m_knownFilesLock);
        number = ++m_listingsBegun;
    }
    // Not a thread of the global pool: the program waits for those as it
    // ends, and a thread caught in a file system that does not answer can be
    // neither ended nor waited for.
    try {
        ListingThreads::shared().run(
            [settings = m_folder.settings(), run = m_run, number, watch = m_watch->instance(), mailbox = m_mailbox] {
                Listed listed;
                listed.run = run;
                listed.number = number;
                listed.listing = matchingFiles(settings, [&listed, &watch](int folder) {
                    listed.watch = FolderWatch::watch(watch, folder);
                    listed.watchSeesAll = aux::fileSystemOf(folder).seesEveryChange;
                });
                mailbox->deliver(std::move(listed));
            });
    } catch (const std::system_error&) {
        // No thread to be had now: the next look tries again.
        m_mailbox->expect(false);
        m_listing = false;
        m_notAnswering.stop();
    }
}

void HotFolderMonitor::take(const Listed& listed)
{
    m_listing = false;
    m_notAnswering.stop();
    if (!m_running)
        return;
    // Begun for an earlier run, whose folder may have been another.
    if (listed.run != m_run) {
        m_watch->release(listed.watch.watch);
        return beginListing();
    }
    keepWatch(listed);
    if (listed.listing.failed()) {
        m_folderWentMissing = m_folderWentMissing || listed.listing.missing;
        showSourceProblem(sourceFolderProblem(m_folder, listed.listing));
    } else {
        takeFiles(listed.listing, listed.number);
    }
    if (m_listAgain)
        beginListing();
    else
        emit scanned();
}

void HotFolderMonitor::keepWatch(const Listed& listed)
{
    if (!listed.listing.failed() && listed.watch.error != 0 && !m_watchProblemLogged) {
        toolbox::logger::warn() << "Hot folder '" << m_folder.name() << "': the source folder "
                                << m_folder.sourceFolder() << " cannot be watched ("
                                << qt_error_string(listed.watch.error) << "); it is listed every "
                                << m_timing.folderLook.count() << " ms instead";
        m_watchProblemLogged = true;
    }
    m_watch->keep(listed.watch.watch);
    const bool watchedWell = m_watch->watching() && listed.watchSeesAll;
    const std::chrono::milliseconds look =
        watchedWell ? std::max(m_timing.watchedFolderLook, m_timing.folderLook) : m_timing.folderLook;
    if (m_lookAgain.interval() != int(look.count()))
        m_lookAgain.start(int(look.count()));
}

void HotFolderMonitor::takeFiles(const FolderListing& listing, quint64 number)
{
    QMutexLocker lock(&m_knownFilesLock);
    const FolderReturn folderReturn =
        m_listedFolder ? compareFolders(*m_listedFolder, listing.folder, m_folderWentMissing) : FolderReturn::Same;
    if (folderReturn == FolderReturn::Remounted)
        moveToDevice(m_listedFolder->device, listing.folder.device);
    // A folder made again holds other files, even one with a known file's
    // name, size and time in the inode that a removed file freed.
    const bool folderMadeAgain = folderReturn == FolderReturn::Other && !takeBackEarlierFolder(listing.folder);
    m_folderWentMissing = false;
    m_listedFolder = listing.folder;
    if (m_skipListedFiles) {
        for (const ListedEntry& file : listing.files)
            m_knownFiles.insert(file.encodedName, {file.state, {}});
        m_skipListedFiles = false;
    }
    forgetFilesGone(listing, number, folderMadeAgain);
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

void HotFolderMonitor::showNotAnswering()
{
    // The listing may wait behind others that never come back.
    ListingThreads::shared().nudge();
    if (m_listing && m_running)
        showSourceProblem(
            translate("Hot Folders", "%1: the source folder '%2' does not answer; monitoring resumes when it does")
                .arg(m_folder.name(), m_folder.sourceFolder()));
}

HotFolderJobPtr HotFolderMonitor::jobFor(const ListedEntry& file)
{
    if (std::find(m_pendingOutputs.cbegin(), m_pendingOutputs.cend(), file.encodedName) != m_pendingOutputs.cend())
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
    HotFolderJobPtr job = makeJob(file);
    m_knownFiles.insert(file.encodedName, {file.state, job});
    return job;
}

void HotFolderMonitor::forgetFilesGone(const FolderListing& listing, quint64 number, bool folderMadeAgain)
{
    QSet<QByteArray> listed;
    for (const std::vector<ListedEntry>* entries : {&listing.files, &listing.others}) {
        for (const ListedEntry& entry : *entries)
            listed.insert(entry.encodedName);
    }
    for (auto known = m_knownFiles.begin(); known != m_knownFiles.end();) {
        const bool gone = (folderMadeAgain || !listed.contains(known.key())) && known->notedAfterListings < number;
        if (gone && known->waitingJob.expired())
            known = m_knownFiles.erase(known);
        else
            ++known;
    }
}

bool HotFolderMonitor::takeBackEarlierFolder(const FolderIdentity& listed)
{
    std::optional<EarlierFolder> earlier = std::move(m_earlierFolder);
    m_earlierFolder = EarlierFolder{*m_listedFolder, {}};
    for (auto known = m_knownFiles.begin(); known != m_knownFiles.end();) {
        if (known->waitingJob.expired()) {
            m_earlierFolder->files.insert(known.key(), *known);
            known = m_knownFiles.erase(known);
        } else {
            ++known;
        }
    }
    // The path showed another folder meanwhile: this one was away.
    const FolderReturn back = earlier ? compareFolders(earlier->folder, listed, true) : FolderReturn::Other;
    if (back == FolderReturn::Other)
        return false;
    for (auto file = earlier->files.begin(); file != earlier->files.end(); ++file) {
        if (back == FolderReturn::Remounted && file->state.device == earlier->folder.device)
            file->state.device = listed.device;
        // A file whose job waits is known as it is now.
        if (!m_knownFiles.contains(file.key()))
            m_knownFiles.insert(file.key(), *file);
    }
    return true;
}

void HotFolderMonitor::moveToDevice(quint64 from, quint64 to)
{
    for (KnownFile& known : m_knownFiles) {
        if (known.state.device == from)
            known.state.device = to;
    }
    for (FileState& other : m_reportedOthers) {
        if (other.device == from)
            other.device = to;
    }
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

QString HotFolderMonitor::sourceProblem() const
{
    if (!m_sourceProblem.isEmpty() || m_jobsAnswering)
        return m_sourceProblem;
    return translate("Hot Folders", "%1: the files of a job do not answer; the folder's jobs go on when they do")
        .arg(m_folder.name());
}

void HotFolderMonitor::showJobsAnswering(bool answering)
{
    if (answering == m_jobsAnswering)
        return;
    m_jobsAnswering = answering;
    if (answering)
        toolbox::logger::info() << "Hot folder '" << m_folder.name() << "': the files of its jobs answer again";
    else
        toolbox::logger::warn() << sourceProblem();
    emit sourceProblemChanged();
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
    // A listing still out is let be; what it finds is dropped.
    m_running = false;
    m_watch.reset();
    m_scanSoon.stop();
    m_lookAgain.stop();
    m_notAnswering.stop();
    if (m_sourceProblem.isEmpty())
        return;
    m_sourceProblem.clear();
    emit sourceProblemChanged();
}
