#pragma once

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/FolderWatch.h"
#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/MonitorTiming.h"
#include "application/Steps/Step.h"
#include "basics/FileState.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MonitorNotes;
struct Listed;

// Watches a hot folder's source folder and turns its new files into jobs.
// Lives on the interface thread with its folder, which owns it; the job notes
// come from the thread that reads the steps helper. The folder is listed, and
// watched, by the steps helper (ListingStep), since a folder, or a link in it,
// may lead into a file system that never answers; the interface thread only
// takes what a listing found.
class HotFolderMonitor : public QObject
{
    Q_OBJECT

public:
    explicit HotFolderMonitor(HotFolder& folder);
    ~HotFolderMonitor() override;

    // Watches the source folder of an enabled folder, and waits for its
    // first listing until the deadline: the files it finds are those present
    // at the start, which become jobs without skipExistingFiles. Besides when
    // the watcher reports a change, the folder is listed every
    // timing.folderLook, or timing.watchedFolderLook while a watch on a file
    // system that tells it every change hears of them.
    void start(const MonitorTiming& timing, const QDeadlineTimer& firstListing);
    // Lists the source folder, unless a listing is under way: then once it is
    // in. A file not known yet, or unlike the one known under its name,
    // becomes a job (newJob); a listing that fails changes nothing. A folder
    // that came back, or was replaced, is watched anew.
    void scan();
    void stop();

    // The source folder's names seen already, sorted.
    QStringList knownFiles() const;

    // The job for the listed file of the source folder, due after the delay
    // from now.
    HotFolderJobPtr makeJob(const ListedEntry& file);
    // The visible entries of the source folder that the mask selects, sorted
    // by character code (listFolder); its regular files (or links to them)
    // among them. On a thread that may wait on the folder; `opened` as
    // listFolder has it.
    static FolderListing matchingFiles(const HotFolder::Settings& settings,
                                       const std::function<void(int folder)>& opened = {});
    // What the folder's jobs tell it (MonitorNotes), with the known files'
    // lock not held: while a job writes its output into the source folder, a
    // scan takes a file of that name for no new source, and once written the
    // output stays known as it is.
    void notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name);
    void noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name, const FileState& written);
    void noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen);
    void noteSourcePutBack(const QByteArray& name, const FileState& state);

    // Empty while the source folder is read and the folder's jobs' shares
    // answer; otherwise why its files cannot be seen, or that a job's share
    // does not answer.
    QString sourceProblem() const;
    // Whether the share of a job of the folder answers.
    void showJobsAnswering(bool answering);

signals:
    void newJob(HotFolderJobPtr job);
    void sourceProblemChanged();
    // What the folder held when the last scan was asked for has been taken.
    void scanned();

private:
    void beginListing();
    // On the interface thread: what the listing of that run and number found,
    // nothing when it found nothing.
    void take(quint64 run, quint64 number, const std::optional<Listed>& listed);
    // The bookkeeping of a listing that succeeded, the number-th begun.
    void takeFiles(const FolderListing& listing, quint64 number);
    void showNotAnswering();
    // The listing's watch, and how often the folder is listed with it.
    void keepWatch(const Listed& listed);

    // The next four with the known files' lock held.
    // The new job for a listed file that is not known yet, or is unlike the
    // one known under its name; null for a known one.
    HotFolderJobPtr jobFor(const ListedEntry& file);
    // Forgets the files no longer in the folder, every file of a folder made
    // again among them, but those whose job has not begun, which may come
    // back before it does, and the outputs noted since the listing began.
    void forgetFilesGone(const FolderListing& listing, quint64 number, bool folderMadeAgain);
    // The known files of a share mounted again, under its new device.
    void moveToDevice(quint64 from, quint64 to);
    // The folder listed is another than the one before: the known files are
    // set aside with that one, and those of the one before it taken back
    // when the folder listed is that one; true then.
    bool takeBackEarlierFolder(const FolderIdentity& listed);
    // Logs each entry that is no file once.
    void reportOthers(const std::vector<ListedEntry>& others);
    void showSourceProblem(const QString& problem);

    HotFolder& m_folder;
    const std::shared_ptr<MonitorNotes> m_notes;
    // Taken by the scan on the interface thread and by the job notes on the
    // monitor worker; a leaf: the scan emits newJob once it has let go.
    mutable QMutex m_knownFilesLock;
    // A file seen in the source folder, by its name as the folder holds it.
    struct KnownFile
    {
        FileState state;
        // The job made for the file, until it begins: meanwhile `state`
        // follows the file, which may still be arriving. Once it has begun,
        // and for a file known without a job, a file unlike `state` is a new
        // one.
        std::weak_ptr<HotFolderJob> waitingJob;
        // For a job's output: the number of listings begun when it was
        // noted. One of them may have read the folder before the output
        // arrived, and is no sign that it went.
        quint64 notedAfterListings = 0;
    };
    QHash<QByteArray, KnownFile> m_knownFiles;
    // How many listings have begun, guarded by the known files' lock.
    quint64 m_listingsBegun = 0;
    // The files known of the folder listed before another was: a share's
    // mount point shows the folder under it while the share is away.
    struct EarlierFolder
    {
        FolderIdentity folder;
        QHash<QByteArray, KnownFile> files;
    };
    std::optional<EarlierFolder> m_earlierFolder;
    // The files present at the start, to be known without jobs at the first
    // listing that succeeds.
    bool m_skipListedFiles = false;
    // The names of the outputs of jobs under way in the source folder, by job.
    QHash<const HotFolderJob*, QByteArray> m_pendingOutputs;
    // The entries that are no file, as they were when they were logged.
    QHash<QByteArray, FileState> m_reportedOthers;
    QString m_sourceProblem;
    bool m_jobsAnswering = true;

    bool m_running = false;
    MonitorTiming m_timing;
    // The folder cannot be watched, and the log has said so this run.
    bool m_watchProblemLogged = false;
    // Tells the listings of one monitoring run from those of another.
    quint64 m_run = 0;
    // A listing is under way, and another is to follow it. A listing that
    // never comes back keeps the folder from being listed again, and its
    // thread in the helper is all it holds.
    bool m_listing = false;
    bool m_listAgain = false;
    StepPtr m_listingStep;
    quint64 m_listingNumber = 0;
    std::unique_ptr<FolderWatch> m_watch;

    // The folder of the last listing that succeeded since monitoring began,
    // guarded by the known files' lock, and whether a listing found it
    // missing since.
    std::optional<FolderIdentity> m_listedFolder;
    bool m_folderWentMissing = false;
    // Lists the folder soon after each report of the watcher, once for many.
    QTimer m_scanSoon;
    QTimer m_lookAgain;
    QTimer m_notAnswering;
};
