/*
 * Lists a source folder through the steps helper, one listing at a time, and turns what it finds
 * into jobs. Timers and the folder watch lead to scan(), which hands out a listing through
 * beginListing(); its end arrives in take(), which drops outdated results, keeps the new watch,
 * passes the files to m_knownFiles and either lists again or emits scanned(). The run and listing
 * numbers tell a late result from the current one. Jobs reach the same m_knownFiles through
 * MonitorNotes, whose lock also covers the moment the monitor goes away.
 */
#include "application/HotFolders/HotFolderMonitor.h"

#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/ListingStep.h"
#include "application/HotFolders/MonitorNotes.h"
#include "application/Steps/HandedStep.h"
#include "application/Steps/Nudge.h"
#include "basics/Translate.h"
#include "toolbox/logger/log.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>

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

// The lock is held through the call into m_files, not just for the check, so forgetMonitor()
// cannot return while a note is being written. The other notes work the same way.
void MonitorNotes::notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_files)
        m_files->notePendingOutput(job, inSourceFolder, name);
}

void MonitorNotes::noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name,
                              const FileState& written)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_files)
        m_files->noteOutput(job, inSourceFolder, name, written);
}

void MonitorNotes::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_files)
        m_files->noteJobBegun(job, seen);
}

void MonitorNotes::noteSourcePutBack(const QByteArray& name, const FileState& state)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (m_files)
        m_files->noteSourcePutBack(name, state);
}

// Has to run before the monitor's m_knownFiles is destroyed. Whoever still shares the notes object
// afterwards can go on calling it, to no effect.
void MonitorNotes::forgetMonitor()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_files = nullptr;
}

HotFolderMonitor::HotFolderMonitor(HotFolder& folder)
    : m_folder(folder)
    , m_notes(std::make_shared<MonitorNotes>(&m_knownFiles))
{
    m_scanSoon.setSingleShot(true);
    // A zero interval fires once control is back in the event loop, and starting a pending timer
    // only restarts it: ten changes reported in a row lead to one scan.
    m_scanSoon.setInterval(0);
    connect(&m_scanSoon, &QTimer::timeout, this, &HotFolderMonitor::scan);
    connect(&m_lookAgain, &QTimer::timeout, this, &HotFolderMonitor::scan);
    m_notAnswering.setSingleShot(true);
    connect(&m_notAnswering, &QTimer::timeout, this, &HotFolderMonitor::showNotAnswering);
    m_helperSilent.setSingleShot(true);
    connect(&m_helperSilent, &QTimer::timeout, this, &HotFolderMonitor::showHelperNotAnswering);
}

HotFolderMonitor::~HotFolderMonitor()
{
    // A listing still out finds that the monitor went.
    if (m_listingStep)
        m_listingStep->step()->release();
    if (m_helperProbe)
        m_helperProbe->release();
    m_notes->forgetMonitor();
}

void HotFolderMonitor::start(const MonitorTiming& timing, const QDeadlineTimer& firstListing)
{
    if (!m_folder.enabled())
        return;
    m_knownFiles.restart(m_folder.skipExistingFiles());
    // Listings handed out before this point carry the old number, by which take() knows them.
    ++m_run;
    m_running = true;
    m_timing = timing;
    m_watchProblemLogged = false;
    m_watch = std::make_unique<FolderWatch>();
    connect(m_watch.get(), &FolderWatch::changed, &m_scanSoon, qOverload<>(&QTimer::start));
    // Starts with the plain interval, as no listing has yet shown that a watch works; keepWatch()
    // may lengthen it.
    m_lookAgain.start(int(timing.folderLook.count()));
    m_notAnswering.setInterval(int(timing.notAnswering.count()));
    // A listing of an earlier run that is still out holds this run's first.
    if (m_listing)
        m_notAnswering.start();
    scan();
    // The files present at the start are those of its first listing: one
    // taken at once leaves none that arrives later among them.
    if (m_listingStep && m_listingStep->step()->awaitEnd(std::chrono::milliseconds(firstListing.remainingTime())))
        take(m_run, m_listingNumber, listedOf(m_listingStep->result(), m_watch->instance()));
}

void HotFolderMonitor::scan()
{
    if (!m_running)
        return;
    // Any number of scans asked for during a listing lead to a single further one: three calls
    // while one is out set m_listAgain, take() then begins one more, and scanned() waits for that
    // one.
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
    const quint64 number = m_knownFiles.beginListing();
    if (m_listingStep)
        m_listingStep->step()->release();
    m_listingNumber = number;
    StepHandlers<ListFolder> handlers;
    handlers.receiver = this;
    // Run, number and watch instance are captured by value, since stop() and start() may have
    // changed the members by the time the listing ends.
    handlers.ended = [this, run = m_run, number, instance = m_watch->instance()](const std::optional<Listed>& result) {
        take(run, number, listedOf(result, instance));
    };
    try {
        m_listingStep = handListing(m_folder.settings(), m_watch->instance(), std::move(handlers));
    } catch (const std::runtime_error& failure) {
        m_listingStep.reset();
        // Without this m_listing would stay set and scan() would only ever note that another
        // listing is wanted. It shows the problem and leaves the retry to m_lookAgain, as
        // m_listAgain was cleared above.
        take(m_run, number, std::nullopt);
        toolbox::logger::error() << "Hot folder '" << m_folder.name() << "': " << failure.what();
    }
}

void HotFolderMonitor::take(quint64 run, quint64 number, const std::optional<Listed>& listed)
{
    // Taken already, as the first listing of a run.
    if (!m_listing || number != m_listingNumber)
        return;
    // Cleared before the check for m_running, so that a listing which ends after stop() does not
    // hold up the next run.
    m_listing = false;
    m_notAnswering.stop();
    // stop() has destroyed m_watch by then, so nothing below may be reached.
    if (!m_running)
        return;
    // Begun for an earlier run, whose folder may have been another.
    if (run != m_run) {
        // The watch was made for the earlier run, so it is given back rather than kept; the
        // listing begun next brings this run its own.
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
            // Only a missing folder is told to m_knownFiles; one that merely cannot be read leaves
            // the known files as they are.
            if (listed->listing.missing)
                m_knownFiles.folderMissing();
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
    // A failed listing is left out because showSourceProblem() reports it, and the flag limits the
    // warning to one per run, however often the folder is listed.
    if (!listed.listing.failed() && listed.watch.error != 0 && !m_watchProblemLogged) {
        toolbox::logger::warn() << "Hot folder '" << m_folder.name() << "': the source folder "
                                << m_folder.sourceFolder() << " cannot be watched ("
                                << qt_error_string(listed.watch.error) << "); it is listed every "
                                << m_timing.folderLook.count() << " ms instead";
        m_watchProblemLogged = true;
    }
    m_watch->keep(listed.watch.watch);
    const bool watchedWell = m_watch->watching() && listed.watchSeesAll;
    // The longer of the two intervals counts, so a watch never makes the looks more frequent: with
    // 1000 ms for a watched folder and 5000 ms otherwise, it stays at 5000.
    const std::chrono::milliseconds look =
        watchedWell ? std::max(m_timing.watchedFolderLook, m_timing.folderLook) : m_timing.folderLook;
    // Starting the timer begins its wait anew, so with an unchanged interval it is left running;
    // otherwise frequent changes would keep pushing the regular look back.
    if (m_lookAgain.interval() != int(look.count()))
        m_lookAgain.start(int(look.count()));
}

void HotFolderMonitor::takeFiles(const FolderListing& listing, quint64 number)
{
    // All jobs are made before the first is announced, so a receiver of newJob() finds
    // m_knownFiles done with this listing.
    const std::vector<HotFolderJobPtr> made =
        m_knownFiles.take(listing, number, [this](const ListedEntry& file) { return makeJob(file); });
    for (const HotFolderJobPtr& job : made)
        emit newJob(job);
    for (const ListedEntry& other : m_knownFiles.othersToReport(listing.others))
        toolbox::logger::warn() << "Hot folder '" << m_folder.name() << "': " << m_folder.sourcePath(other.name)
                                << " is " << other.kind << ", no file to impose";
    // Clears the problem of an earlier failed listing, and does nothing when there was none.
    showSourceProblem(QString());
}

void HotFolderMonitor::showNotAnswering()
{
    // The listing may wait behind others that never come back, which the
    // nudge makes room for; or the helper does not answer at all, as it does
    // a nudge at once otherwise.
    if (m_helperProbe)
        m_helperProbe->release();
    StepHandlers<Nudge> handlers;
    handlers.receiver = this;
    handlers.ended = [this](const std::optional<NoData>&) {
        // The answer may come after the listing did, or after stop(), when there is nothing left
        // to report.
        if (m_listing && m_running)
            showSourceProblem(
                translate("Hot Folders", "%1: the source folder '%2' does not answer; monitoring resumes when it does")
                    .arg(m_folder.name(), m_folder.sourceFolder()));
    };
    try {
        m_helperProbe = hand<Nudge>({}, std::move(handlers)).step();
    } catch (const std::runtime_error&) {
        // The listing says why.
        m_helperProbe.reset();
        return;
    }
    m_helperSilent.start(int(Step::helperAnswerLimit.count()));
}

// m_helperSilent is not stopped when the nudge is answered, hence the check of ended(). At most
// one of the two texts fits: the folder's when the nudge ended, the helper's while it has not.
void HotFolderMonitor::showHelperNotAnswering()
{
    if (m_listing && m_running && m_helperProbe && !m_helperProbe->ended())
        showSourceProblem(translate("Hot Folders",
                                    "%1: the program's helper process does not answer; monitoring resumes when it does")
                              .arg(m_folder.name()));
}

QString HotFolderMonitor::sourceProblem() const
{
    // A problem with the source folder goes before one with the jobs' files: when both hold, only
    // the first is told.
    if (!m_sourceProblem.isEmpty() || m_jobsAnswering)
        return m_sourceProblem;
    return translate("Hot Folders", "%1: the files of a job do not answer; the folder's jobs go on when they do")
        .arg(m_folder.name());
}

void HotFolderMonitor::showJobsAnswering(bool answering)
{
    if (answering == m_jobsAnswering)
        return;
    // Set before sourceProblem() is called below, which reads it to choose its text.
    m_jobsAnswering = answering;
    if (answering)
        toolbox::logger::info() << "Hot folder '" << m_folder.name() << "': the files of its jobs answer again";
    else
        toolbox::logger::warn() << sourceProblem();
    emit sourceProblemChanged();
}

void HotFolderMonitor::showSourceProblem(const QString& problem)
{
    // Compared by text, so a folder that stays missing over many looks is logged and signalled
    // once, while a change from missing to unreadable is told again.
    if (problem == m_sourceProblem)
        return;
    if (problem.isEmpty())
        toolbox::logger::info() << "Hot folder '" << m_folder.name() << "': the source folder "
                                << m_folder.sourceFolder() << " is read again";
    else
        toolbox::logger::warn() << problem;
    // Stored before the signal, so that receivers asking sourceProblem() get the new text.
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
    m_helperSilent.stop();
    if (m_sourceProblem.isEmpty())
        return;
    // Cleared here rather than through showSourceProblem(), which would log that the folder is
    // read again. m_jobsAnswering is kept, so sourceProblem() may still tell of the jobs' files
    // after a stop.
    m_sourceProblem.clear();
    emit sourceProblemChanged();
}
