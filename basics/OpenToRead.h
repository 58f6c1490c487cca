#pragma once

#include "basics/FileDescriptor.h"
#include "basics/FileProblem.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace aux {

// A file opened the one way the program opens what a job reads.
struct OpenedFile
{
    FileDescriptor descriptor;
    // The open file as its descriptor tells.
    struct stat status = {};
    // None, Missing, Unreachable, Refused or NotRegularFile, whose reason
    // says what it is.
    FileProblem problem = FileProblem::None;
    // Why it was not opened, as users are told it; empty when it was.
    QString reason;

    // The folder that holds the path's last name, held from the walk that
    // reached it, and that name: where the file's own entry is. Invalid when
    // no folder on the way could be entered.
    FileDescriptor folder;
    QByteArray name;
    // What that name held once the file was open: the file itself, or the
    // link that led to it. Nothing when the name held something else by
    // then, or no file was opened.
    std::optional<struct stat> entry;

    explicit operator bool() const { return problem == FileProblem::None; }
};

// Opens a regular file to read it, reached as PathWalk reaches it. Never
// waits: what is at the name is judged before it is opened, so a FIFO or a
// device is never opened, and again from the descriptor, which is opened
// without following a link and without blocking. The descriptor is closed in
// child processes unless they are handed it. The path is the system's bytes,
// which need not be valid UTF-8.
OpenedFile openToRead(const QByteArray& path);
OpenedFile openToRead(const QString& path);

// The file open at a descriptor a parent handed down, judged as openToRead
// judges what it opens, and from now on closed in child processes. Whoever
// handed it down has opened it, so the entry is not known.
OpenedFile adoptToRead(int descriptor);

} // namespace aux
