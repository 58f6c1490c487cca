#pragma once

#include "application/HotFolders/MonitorTiming.h"
#include "basics/FileState.h"
#include "basics/OpenToRead.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

// Tells when a file that may still be written can be taken: once it has
// stayed the same for the settling time, nobody has it open for writing as
// far as the system tells, and it ends as a PDF. A writer that pauses halfway
// leaves a file that stays the same but has no such end, or that it still
// holds open; a whole but damaged PDF has one, and the imposition repairs it.
// A file that has settled without the header a writer puts first, and
// without the end, is no PDF.
// Each look opens the file as a job opens it (aux::openToRead), and the file
// of the look that found it ready, no PDF or incomplete is the one the job
// takes.
class FileSettling
{
public:
    enum class Verdict {
        // Look again at a later pass.
        Waiting,
        // Settled with the end of a PDF, or not to be opened (its job says why).
        Ready,
        // Settled without a PDF's header, and without its end.
        NoPdf,
        // The same for the incomplete limit and still without the end of a PDF.
        Incomplete,
    };

    // The file at the path (the system's bytes), seen as `listed` at that
    // time: its folder's listing saw it so, and looking again at it is the
    // first look's work, on the job's worker.
    FileSettling(const QByteArray& path, const FileState& listed, const QDateTime& now);

    // Looks at the file again; a change, or a writer that still has the file
    // open, restarts the wait from now. The start and the end of the file are
    // read once for each state of the file.
    Verdict look(const QDateTime& now, const MonitorTiming& timing);
    // When the file last changed (UTC), after a look that found it waiting
    // for the end of a PDF in a state that no look had found before; nothing
    // after any other look.
    std::optional<QDateTime> newWaitForTheEnd() const { return m_newWaitForTheEnd; }

    // The file as the last look opened it when that look found it ready, no
    // PDF or incomplete, or as it opens now when none did; handed over once.
    aux::OpenedFile take();

private:
    // Waiting, with the time the file last changed when it waits for the end
    // of a PDF in a new state.
    Verdict waiting(bool forTheEnd);

    QByteArray m_path;
    FileState m_state;
    QDateTime m_unchangedSince;
    // The state whose start and end were read, and what they told.
    std::optional<FileState> m_checkedState;
    bool m_lacksPdfHeader = false;
    bool m_endsAsPdf = false;
    std::optional<QDateTime> m_newWaitForTheEnd;
    std::optional<aux::OpenedFile> m_ready;
};
