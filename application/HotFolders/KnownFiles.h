#pragma once

#include "application/HotFolders/FolderIdentity.h"
#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/HotFolder.h"
#include "basics/FileState.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What a monitored hot folder knows of the files of its source folder, from
// its listings and from what its jobs tell (MonitorNotes): which files it has
// seen, which of them are jobs that have not begun, and which are its jobs'
// outputs. Its listings are taken on the interface thread and its jobs' notes
// on the thread that reads the steps helper; its lock is a leaf, so the new
// jobs a listing makes are told once it has let go.
class KnownFiles
{
public:
    // A monitoring run begins: nothing is known, and the files of its first
    // listing that succeeds are known without jobs when they are to be
    // skipped.
    void restart(bool skipListedFiles);
    // A listing begins: its number among this run's.
    quint64 beginListing();
    // A listing found the folder missing.
    void folderMissing();
    // What a listing that succeeded, the number-th begun, found: the jobs made
    // (with `makeJob`) for the files not known yet, or unlike the one known
    // under its name. Forgets the files no longer in the folder, every file of
    // a folder made again among them, but those whose job has not begun, which
    // may come back before it does, and the outputs noted since the listing
    // began.
    std::vector<HotFolderJobPtr> take(const FolderListing& listing, quint64 number,
                                      const std::function<HotFolderJobPtr(const ListedEntry& file)>& makeJob);
    // The entries that are no file and that were not so before: each is to be
    // logged once.
    std::vector<ListedEntry> othersToReport(const std::vector<ListedEntry>& others);

    // The names seen already, sorted.
    QStringList names() const;

    // As MonitorNotes has them.
    void notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name);
    void noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name, const FileState& written);
    void noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen);
    void noteSourcePutBack(const QByteArray& name, const FileState& state);

private:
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
    using Files = QHash<QByteArray, KnownFile>;

    // The rest with the lock held.
    // The new job for a listed file that is not known yet, or is unlike the
    // one known under its name; null for a known one.
    HotFolderJobPtr jobFor(const ListedEntry& file,
                           const std::function<HotFolderJobPtr(const ListedEntry& file)>& makeJob);
    void forgetFilesGone(const FolderListing& listing, quint64 number, bool folderMadeAgain);
    // The known files of a share mounted again, under its new device.
    void moveToDevice(quint64 from, quint64 to);
    // The folder listed is another than the one before: the known files are
    // set aside with that one, and those of the one before it taken back
    // when the folder listed is that one; true then.
    bool takeBackEarlierFolder(const FolderIdentity& listed);

    mutable std::mutex m_lock;
    Files m_files;
    // How many listings have begun.
    quint64 m_listingsBegun = 0;
    // The files known of the folder listed before another was: a share's
    // mount point shows the folder under it while the share is away.
    struct EarlierFolder
    {
        FolderIdentity folder;
        Files files;
    };
    std::optional<EarlierFolder> m_earlierFolder;
    // The files present at the start, to be known without jobs at the first
    // listing that succeeds.
    bool m_skipListedFiles = false;
    // The names of the outputs of jobs under way in the source folder, by job.
    QHash<const HotFolderJob*, QByteArray> m_pendingOutputs;
    // The entries that are no file, as they were when they were logged.
    QHash<QByteArray, FileState> m_reportedOthers;
    // The folder of the last listing that succeeded since monitoring began,
    // and whether a listing found it missing since.
    std::optional<FolderIdentity> m_listedFolder;
    bool m_folderWentMissing = false;
};
