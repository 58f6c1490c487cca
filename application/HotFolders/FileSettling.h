#pragma once

#include "application/Batch/FileState.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Tells when a file that may still be written can be taken: once it has
// stayed the same for the settling time and is a whole PDF. A writer that
// pauses halfway leaves a file that stays the same but is not whole.
class FileSettling
{
public:
    enum class Verdict {
        // Look again at settledAt, or at the next pass when that has come.
        Waiting,
        // Settled and whole, or gone (its job says so).
        Ready,
        // The same for the incomplete limit and still not whole.
        Incomplete,
    };

    // Looks at the file first at that time.
    FileSettling(const QString& path, const QDateTime& now);

    // Looks at the file again; a change restarts the wait from now. The
    // structure is read once for each state of the file.
    Verdict look(const QDateTime& now, const MonitorTiming& timing);
    // From when the file counts as settled, unless it changes before then.
    QDateTime settledAt(const MonitorTiming& timing) const;

private:
    QString m_path;
    FileState m_state;
    QDateTime m_unchangedSince;
    // The state whose structure was read, and whether it was whole.
    std::optional<FileState> m_checkedState;
    bool m_whole = false;
};
