#pragma once

#include "application/Batch/FileState.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Tells when a file that may still be written can be taken: once it has
// stayed the same for the settling time and ends as a PDF. A writer that
// pauses halfway leaves a file that stays the same but has no such end; a
// whole but damaged PDF has one, and the imposition repairs it.
class FileSettling
{
public:
    enum class Verdict {
        // Look again at a later pass.
        Waiting,
        // Settled with the end of a PDF, or gone or no regular file (its job
        // says so).
        Ready,
        // The same for the incomplete limit and still without the end of a PDF.
        Incomplete,
    };

    // Looks at the file first at that time.
    FileSettling(const QString& path, const QDateTime& now);

    // Looks at the file again; a change restarts the wait from now. The end
    // of the file is read once for each state of the file.
    Verdict look(const QDateTime& now, const MonitorTiming& timing);

private:
    QString m_path;
    FileState m_state;
    QDateTime m_unchangedSince;
    // The state whose end was read, and whether it was the end of a PDF.
    std::optional<FileState> m_checkedState;
    bool m_endsAsPdf = false;
};
