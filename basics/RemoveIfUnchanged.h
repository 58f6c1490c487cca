#pragma once

#include "basics/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <vector>

#include <sys/stat.h>

namespace aux {

// True when both are one version of one file: the same device, kind and
// inode, the same size and the same modification time to the nanosecond. The
// inode is not compared where `numbersTell` is false: a file system that
// hands out inode numbers afresh (FileSystemTraits::keepsInodeNumbers).
bool isSameVersion(const struct stat& first, const struct stat& second, bool numbersTell = true);

// What became of a name that was to be removed.
struct Removal
{
    enum class Outcome {
        Removed,
        // The name held another file, or another version of it, which stays.
        Changed,
        // Someone still had the file open for writing; it stays.
        StillWritten,
        // Nothing had the name any more.
        Gone,
        // The name could not be taken, or what it held not be looked at, so
        // it stays; the reason says why.
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    // When a newer file took the name while it was looked at, the name in the
    // folder that what it held was put back under; when that could not be put
    // back at all, where it is: in the private folder, which then stays.
    QByteArray putBackAs;
    // Why it failed, the system's reason.
    QString reason;
};

// Removes the name from the folder only while it holds `expected` (an entry as
// lstat sees it: a file, or the link that led to a file) and, when `file` is a
// descriptor of the file opened for reading only, while nobody has that file
// open for writing and while a file at the name is the version the
// descriptor shows; the descriptor is closed before the name is taken, as a
// FUSE file system would keep an open file's removed name hidden in the
// folder, and a share's client renames no open file. At no moment can it
// remove what someone put there in the meantime: the name is first renamed
// into a private folder of the program's own, made in the folder, where
// nobody else can reach it, then looked at and removed there, or put back
// without replacing anything. Where inode numbers do not stay
// (FileSystemTraits), a file is told by its name, size and time.
Removal removeIfUnchanged(int folder, const QByteArray& name, const struct stat& expected, FileDescriptor file);

// An entry that a program killed in the middle of removeIfUnchanged left in
// its private folder, where nothing finds it.
struct PutBack
{
    // Its path in the folder: the private folder's name and its own.
    QByteArray left;
    // The name it has back in the folder; empty when it could not be put
    // back, and `reason` says why.
    QByteArray as;
    QString reason;
};

// Puts back into the folder what the private folders of removeIfUnchanged that
// killed programs left there hold, each without replacing anything: under its
// own name while that is free, else under the first free numbered form of it;
// then removes each private folder it emptied. Only folders that the program
// made as those folders are made, that no removal holds, are taken
// (OwnFolder::takeAbandoned); any other stays as it is.
std::vector<PutBack> putBackAbandonedRemovals(int folder);

} // namespace aux
