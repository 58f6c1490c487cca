#include "application/HotFolders/HotFolderMonitor.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/ListingStep.h"
#include "application/HotFolders/MonitorNotes.h"
#include "application/Steps/Nudge.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <optional>
#include <stdexcept>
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

} // namespace

void MonitorNotes::notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name)
{
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->notePendingOutput(job, inSourceFolder, name);
}

void MonitorNotes::noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name,
                              const FileState& written)
{
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->noteOutput(job, inSourceFolder, name, written);
}

void MonitorNotes::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->noteJobBegun(job, seen);
}

void MonitorNotes::noteSourcePutBack(const QByteArray& name, const FileState& state)
{
    QMutexLocker lock(&m_lock);
    if (m_monitor)
        m_monitor->noteSourcePutBack(name, state);
}

void MonitorNotes::forgetMonitor()
{
    QMutexLocker lock(&m_lock);
    m_monitor = nullptr;
}

HotFolderMonitor::HotFolderMonitor(HotFolder& folder)
    : m_folder(folder)
    , m_notes(std::make_shared<MonitorNotes>(this))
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
    // A listing still out finds that the monitor went.
    if (m_listingStep)
        m_listingStep->release();
    m_notes->forgetMonitor();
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

void HotFolderMonitor::notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name)
{
    QMutexLocker lock(&m_knownFilesLock);
    if (inSourceFolder)
        m_pendingOutputs.insert(&job, name);
}

void HotFolderMonitor::noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name,
                                  const FileState& written)
{
    QMutexLocker lock(&m_knownFilesLock);
    m_pendingOutputs.remove(&job);
    if (written.exists && inSourceFolder)
        m_knownFiles.insert(name, {written, {}, m_listingsBegun});
}

void HotFolderMonitor::noteSourcePutBack(const QByteArray& name, const FileState& state)
{
    QMutexLocker lock(&m_knownFilesLock);
    m_knownFiles.insert(name, {state, {}, m_listingsBegun});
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
    if (m_listingStep && m_listingStep->awaitEnd(std::chrono::milliseconds(firstListing.remainingTime())))
        take(m_run, m_listingNumber, listedOf(HandedStep<ListFolder>::resultOf(*m_listingStep), m_watch->instance()));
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
    quint64 number = 0;
    {
        QMutexLocker lock(&m_knownFilesLock);
        number = ++m_listingsBegun;
    }
    if (m_listingStep)
        m_listingStep->release();
    m_listingNumber = number;
    StepHandlers<ListFolder> handlers;
    handlers.receiver = this;
    handlers.ended = [this, run = m_run, number, instance = m_watch->instance()](const std::optional<Listed>& result) {
        take(run, number, listedOf(result, instance));
    };
    try {
        m_listingStep = handListing(m_folder.settings(), m_watch->instance(), std::move(handlers)).step();
    } catch (const std::runtime_error& failure) {
        m_listingStep.reset();
        take(m_run, number, std::nullopt);
        toolbox::logger::error() << "Hot folder '" << m_folder.name() << "': " << failure.what();
    }
}

void HotFolderMonitor::take(quint64 run, quint64 number, const std::optional<Listed>& listed)
{
    // Taken already, as the first listing of a run.
    if (!m_listing || number != m_listingNumber)
        return;
    m_listing = false;
    m_notAnswering.stop();
    if (!m_running)
        return;
    // Begun for an earlier run, whose folder may have been another.
    if (run != m_run) {
        if (listed)
            m_watch->release(listed->watch.watch);
        return beginListing();
    }
    if (!listed) {
        // The helper ended, or none could be had: the next look tries again.
        showSourceProblem(
            translate("Hot Folders", "%1: the source folder '%2' cannot be listed now; monitoring resumes when it can")
                .arg(m_folder.name(), m_folder.sourceFolder()));
    } else {
        keepWatch(*listed);
        if (listed->listing.failed()) {
            m_folderWentMissing = m_folderWentMissing || listed->listing.missing;
            showSourceProblem(sourceFolderProblem(m_folder, listed->listing));
        } else {
            takeFiles(listed->listing, number);
        }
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
    nudgeStepHelper();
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
