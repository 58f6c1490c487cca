#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QString>

#include <sys/stat.h>

namespace aux {

// A file opened the one way the program opens what a job reads.
struct OpenedFile
{
    enum class Problem {
        None,
        // Nothing at the path, or a folder on the way is missing.
        Missing,
        // A folder cannot be entered, the links go round, or the file cannot
        // be opened: the system's reason.
        Unreachable,
        // A link that the shared-folder rule does not let the program follow.
        ForeignLink,
        // A folder, FIFO, device or socket: the reason says which.
        NotRegularFile,
    };

    FileDescriptor descriptor;
    // The open file as its descriptor tells.
    struct stat status = {};
    Problem problem = Problem::None;
    // Why it was not opened, as users are told it; empty when it was.
    QString reason;

    explicit operator bool() const { return problem == Problem::None; }
};

// Opens a regular file to read it, reached as PathWalk reaches it. Never
// waits: what is at the name is judged before it is opened, so a FIFO or a
// device is never opened, and again from the descriptor, which is opened
// without following a link and without blocking. The descriptor is closed in
// child processes unless they are handed it.
OpenedFile openToRead(const QString& path);

} // namespace aux
