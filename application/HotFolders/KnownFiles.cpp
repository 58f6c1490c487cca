/*
 * Decides which entries of a listing are new files and keeps that memory right while jobs write
 * outputs and folders vanish, return or are replaced. A listing gets its number from beginListing,
 * and its result comes back with that number to take, which first settles whether the folder is
 * still the same one, then forgets files that went, then makes jobs. Between listings, the notes
 * about jobs change the same table. The public methods take the lock; the private helpers count on
 * it being held.
 */
#include "application/HotFolders/KnownFiles.h"

#include "application/HotFolders/HotFolderJob.h"

#include <QFile>
#include <QSet>

#include <algorithm>

// The count of listings is not reset, so numbers keep rising from one run to the next.
void KnownFiles::restart(bool skipListedFiles)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_files.clear();
    m_pendingOutputs.clear();
    m_skipListedFiles = skipListedFiles;
    m_listedFolder.reset();
    m_reportedOthers.clear();
    m_earlierFolder.reset();
    m_folderWentMissing = false;
}

quint64 KnownFiles::beginListing()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    return ++m_listingsBegun;
}

void KnownFiles::folderMissing()
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_folderWentMissing = true;
}

QStringList KnownFiles::names() const
{
    const std::lock_guard<std::mutex> lock(m_lock);
    QStringList names;
    for (auto known = m_files.cbegin(); known != m_files.cend(); ++known)
        names.append(QFile::decodeName(known.key()));
    names.sort(Qt::CaseSensitive);
    return names;
}

// While the entry stands, jobFor passes over the name, so a half-written output does not become a
// job. The job's address serves only as a key and is not dereferenced.
void KnownFiles::notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    if (inSourceFolder)
        m_pendingOutputs.insert(&job, name);
}

void KnownFiles::noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name,
                            const FileState& written)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // Removed whatever the outcome, or a later file of that name would go on being ignored. An
    // output that exists becomes a known file without a job in the same locked step, so no listing
    // can see it as new in between.
    m_pendingOutputs.remove(&job);
    if (written.exists && inSourceFolder)
        m_files.insert(name, {written, {}, m_listingsBegun});
}

void KnownFiles::noteSourcePutBack(const QByteArray& name, const FileState& state)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_files.insert(name, {state, {}, m_listingsBegun});
}

// Searches by job, not by name. From here on the state is fixed, and a listed file that differs
// from it gets a new job.
void KnownFiles::noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    // None when a newer job has the name: the file went and came back meanwhile.
    const auto known = std::find_if(m_files.begin(), m_files.end(),
                                    [&job](const KnownFile& file) { return file.waitingJob.lock().get() == &job; });
    if (known == m_files.end())
        return;
    if (seen)
        known->state = *seen;
    known->waitingJob.reset();
}

// makeJob is called with the lock held and the mutex is not recursive, so it must not call back
// into this object.
std::vector<HotFolderJobPtr> KnownFiles::take(const FolderListing& listing, quint64 number,
                                              const std::function<HotFolderJobPtr(const ListedEntry& file)>& makeJob)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    const FolderReturn folderReturn =
        m_listedFolder ? compareFolders(*m_listedFolder, listing.folder, m_folderWentMissing) : FolderReturn::Same;
    // Must come before m_listedFolder is replaced below, since the old device is read from it.
    if (folderReturn == FolderReturn::Remounted)
        moveToDevice(m_listedFolder->device, listing.folder.device);
    // A folder made again holds other files, even one with a known file's
    // name, size and time in the inode that a removed file freed.
    const bool folderMadeAgain = folderReturn == FolderReturn::Other && !takeBackEarlierFolder(listing.folder);
    m_folderWentMissing = false;
    m_listedFolder = listing.folder;
    if (m_skipListedFiles) {
        // Entered before the loop that makes jobs, where they then match their own state and yield
        // none.
        for (const ListedEntry& file : listing.files)
            m_files.insert(file.encodedName, {file.state, {}});
        m_skipListedFiles = false;
    }
    forgetFilesGone(listing, number, folderMadeAgain);
    std::vector<HotFolderJobPtr> made;
    for (const ListedEntry& file : listing.files) {
        if (HotFolderJobPtr job = jobFor(file, makeJob))
            made.push_back(std::move(job));
    }
    return made;
}

// Checks in turn for a pending output, a file whose job still waits, and an unchanged file;
// whatever passes all three is new or changed.
HotFolderJobPtr KnownFiles::jobFor(const ListedEntry& file,
                                   const std::function<HotFolderJobPtr(const ListedEntry& file)>& makeJob)
{
    if (std::find(m_pendingOutputs.cbegin(), m_pendingOutputs.cend(), file.encodedName) != m_pendingOutputs.cend())
        return nullptr;
    const auto known = m_files.find(file.encodedName);
    if (known != m_files.end()) {
        if (!known->waitingJob.expired()) {
            // A file that is still being copied keeps its one job: listed at 1 MB and then at 5
            // MB, it only has its state brought up to date.
            known->state = file.state;
            return nullptr;
        }
        if (known->state == file.state)
            return nullptr;
    }
    HotFolderJobPtr job = makeJob(file);
    // Only a weak pointer is kept, so this table does not keep a job alive.
    m_files.insert(file.encodedName, {file.state, job});
    return job;
}

void KnownFiles::forgetFilesGone(const FolderListing& listing, quint64 number, bool folderMadeAgain)
{
    QSet<QByteArray> listed;
    // Entries that are no files count as present too, so a known name among them is not forgotten.
    for (const std::vector<ListedEntry>* entries : {&listing.files, &listing.others}) {
        for (const ListedEntry& entry : *entries)
            listed.insert(entry.encodedName);
    }
    for (auto known = m_files.begin(); known != m_files.end();) {
        // An output noted after listing 5 began carries 5. Listing 5 may lack it without harm, as
        // 5 < 5 is false; if listing 6 lacks it, the output is forgotten. Files entered by take
        // carry 0.
        const bool gone = (folderMadeAgain || !listed.contains(known.key())) && known->notedAfterListings < number;
        if (gone && known->waitingJob.expired())
            known = m_files.erase(known);
        else
            ++known;
    }
}

// Needs m_listedFolder set and still naming the previous folder. When a path shows A, then B, then
// A again, B's listing sets A's files aside and the next one brings them back, so unchanged files
// get no second job. Only one earlier folder is held: after A, B, C, the files of A are gone.
bool KnownFiles::takeBackEarlierFolder(const FolderIdentity& listed)
{
    std::optional<EarlierFolder> earlier = std::move(m_earlierFolder);
    m_earlierFolder = EarlierFolder{*m_listedFolder, {}};
    for (auto known = m_files.begin(); known != m_files.end();) {
        // Files with a waiting job stay in the table, so that job can still be found when it
        // begins.
        if (known->waitingJob.expired()) {
            m_earlierFolder->files.insert(known.key(), *known);
            known = m_files.erase(known);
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
        if (!m_files.contains(file.key()))
            m_files.insert(file.key(), *file);
    }
    return true;
}

// Without this, the states would keep the old device number and no longer describe the same files
// as the new listing. States on another device are left alone.
void KnownFiles::moveToDevice(quint64 from, quint64 to)
{
    for (KnownFile& known : m_files) {
        if (known.state.device == from)
            known.state.device = to;
    }
    for (FileState& other : m_reportedOthers) {
        if (other.device == from)
            other.device = to;
    }
}

std::vector<ListedEntry> KnownFiles::othersToReport(const std::vector<ListedEntry>& others)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    std::vector<ListedEntry> toReport;
    QHash<QByteArray, FileState> reported;
    for (const ListedEntry& other : others) {
        const auto earlier = m_reportedOthers.constFind(other.encodedName);
        if (earlier == m_reportedOthers.constEnd() || *earlier != other.state)
            toReport.push_back(other);
        reported.insert(other.encodedName, other.state);
    }
    // Only the entries of this listing are remembered, so one that goes away and comes back is
    // reported again, as is one whose state changed.
    m_reportedOthers.swap(reported);
    return toReport;
}
