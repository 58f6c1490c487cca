#pragma once

#include <QString>

namespace aux {

// Why a file cannot be used: the one account of every read and write of the
// program (PathWalk, openToRead, WriteTarget), each given with the reason as
// users are told it.
enum class FileProblem {
    None,
    // Nothing at the path, or a folder on the way, or one a link leads to,
    // does not exist or is no folder.
    Missing,
    // A folder cannot be entered, the links go round, or the file cannot be
    // opened or looked at: the system's reason.
    Unreachable,
    // What the shared-folder rules refuse in a folder that others may write:
    // another user's link, or a file with more than one name.
    Refused,
    // A folder where a file is to be written.
    Folder,
    // A folder, FIFO, device or socket where a file is to be read, or one of
    // the last three where it is to be written: a file in its place would
    // break what uses it.
    NotRegularFile,
    // A file to be replaced whose owner took the write permission away to
    // keep it, which holds for root too.
    Protected,
    // A file to be replaced that the writer may not write: the system's
    // reason, a read-only file system say.
    NotWritable,
};

// The file a problem is with, as its reader knows it.
enum class FileRole {
    Source,
    Preset,
    // Where an output goes.
    Target,
};

// Who is told: a job's log, in the interface's language, or the command
// line's own English lines.
enum class ProblemReader {
    JobLog,
    CommandLine,
};

// The line that tells the reader why the file cannot be used, with the
// system's reason where the line gives it; `path` names the file where the
// line names it.
QString problemText(FileProblem problem, const QString& reason, FileRole role, ProblemReader reader,
                    const QString& path = QString());

} // namespace aux
