#pragma once

#include "application/Basics/OpenToRead.h"
#include "application/Batch/FileState.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

// Tells when a file that may still be written can be taken: once it has
// stayed the same for the settling time, nobody has it open for writing as
// far as the system tells, and it ends as a PDF. A writer that pauses halfway
// leaves a file that stays the same but has no such end, or that it still
// holds open; a whole but damaged PDF has one, and the imposition repairs it.
// Each look opens the file as a job opens it (aux::openToRead), and the file
// of the look that found it ready is the one the job takes.
class FileSettling
{
public:
    enum class Verdict {
        // Look again at a later pass.
        Waiting,
        // Settled with the end of a PDF, or not to be opened (its job says why).
        Ready,
        // The same for the incomplete limit and still without the end of a PDF.
        Incomplete,
    };

    // The file at the path (the system's bytes), seen as `listed` at that
    // time: its folder's listing saw it so, and looking again at it is the
    // first look's work, on the job's worker.
    FileSettling(const QByteArray& path, const FileState& listed, const QDateTime& now);

    // Looks at the file again; a change, or a writer that still has the file
    // open, restarts the wait from now. The end of the file is read once for
    // each state of the file.
    Verdict look(const QDateTime& now, const MonitorTiming& timing);

    // The file as the last look opened it when that look found it ready or
    // incomplete, or as it opens now when none did; handed over once.
    aux::OpenedFile take();

private:
    QByteArray m_path;
    FileState m_state;
    QDateTime m_unchangedSince;
    // The state whose end was read, and whether it was the end of a PDF.
    std::optional<FileState> m_checkedState;
    bool m_endsAsPdf = false;
    std::optional<aux::OpenedFile> m_ready;
};
