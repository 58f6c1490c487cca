#pragma once

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/FolderWatch.h"
#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/KnownFiles.h"
#include "application/HotFolders/ListingStep.h"
#include "application/HotFolders/MonitorTiming.h"
#include "application/Steps/Step.h"
#include "basics/FileState.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MonitorNotes;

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

    // What the folder's listings found and its jobs told (MonitorNotes).
    KnownFiles& knownFiles() { return m_knownFiles; }

    // The job for the listed file of the source folder, due after the delay
    // from now.
    HotFolderJobPtr makeJob(const ListedEntry& file);
    // The visible entries of the source folder that the mask selects, sorted
    // by character code (listFolder); its regular files (or links to them)
    // among them. On a thread that may wait on the folder; `opened` as
    // listFolder has it.
    static FolderListing matchingFiles(const HotFolder::Settings& settings,
                                       const std::function<void(int folder)>& opened = {});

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
    // What a listing that succeeded, the number-th begun, found.
    void takeFiles(const FolderListing& listing, quint64 number);
    void showNotAnswering();
    // The helper has not answered whether it runs at all.
    void showHelperNotAnswering();
    // The listing's watch, and how often the folder is listed with it.
    void keepWatch(const Listed& listed);

    void showSourceProblem(const QString& problem);

    HotFolder& m_folder;
    KnownFiles m_knownFiles;
    const std::shared_ptr<MonitorNotes> m_notes;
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
    std::optional<HandedStep<ListFolder>> m_listingStep;
    quint64 m_listingNumber = 0;
    std::unique_ptr<FolderWatch> m_watch;

    // Lists the folder soon after each report of the watcher, once for many.
    QTimer m_scanSoon;
    QTimer m_lookAgain;
    QTimer m_notAnswering;
    // Asks the helper, when a listing does not answer, whether it runs at all.
    StepPtr m_helperProbe;
    QTimer m_helperSilent;
};
