#pragma once

#include "basics/FileState.h"

#include <QByteArray>

#include <mutex>
#include <optional>

class HotFolderJob;
class KnownFiles;

// What a hot folder's jobs tell its monitor's known files as their steps
// report it, from the thread that reads the steps helper. Shared by the
// monitor and its jobs: a job needs nothing else of its folder, which may be
// removed, and its monitor with it, while the job runs; the notes then reach
// no one.
class MonitorNotes
{
public:
    explicit MonitorNotes(KnownFiles* files)
        : m_files(files)
    {
    }

    // The job is about to write its output under the name in its target's
    // folder, which is its source's folder or not: while it does, a scan takes
    // a file of that name in the source folder for no new source.
    void notePendingOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name);
    // The job has ended, and wrote its output under the name as `written`
    // (which does not exist when it wrote nothing): an output in the source
    // folder stays known so, and is never imposed again.
    void noteOutput(const HotFolderJob& job, bool inSourceFolder, const QByteArray& name, const FileState& written);
    // The job begins with its source as `seen`, or, with nothing, as the
    // listings saw it last: from now on a file of its name that is not so is
    // a new one, and a new job.
    void noteJobBegun(const HotFolderJob& job, const std::optional<FileState>& seen);
    // The job's removal of its source put the source back under the name, as
    // `state`: it is the file the job imposed, and no new job.
    void noteSourcePutBack(const QByteArray& name, const FileState& state);

    // The monitor goes, and its known files; no note reaches them from now.
    void forgetMonitor();

private:
    // Held while a note is taken, so that the monitor goes between notes.
    std::mutex m_lock;
    KnownFiles* m_files;
};
