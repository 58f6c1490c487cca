#pragma once

#include "basics/FileDescriptor.h"

#include <QByteArray>

#include <sys/types.h>

namespace aux {

// The hidden files beside a target through which SafeFileWriter replaces it.
// Each is named after the target and locked by its writer until it is closed,
// so that a later writer of the target tells one left by a writer that died
// from one still being written; between the close and the rename into place
// the writer holds the folder's commit lock instead, which the sweep of
// leftovers respects too. The names never end in the target's suffix, so no
// folder watcher takes them for the target.
class TemporarySiblings
{
public:
    // folder: the target's folder, opened; target: the target's file name.
    TemporarySiblings(int folder, const QByteArray& target);

    // Removes those whose writer is gone. Where the file system gives no
    // locks, which tells them apart, none.
    void removeLeftovers() const;
    // A new file under a new name, locked; invalid, with errno set, when
    // none can be made.
    FileDescriptor create(mode_t mode, QByteArray* name) const;
    // Gives an anonymous file, locked by its writer, a name; false, with errno
    // set, when it cannot.
    bool link(int file, QByteArray* name) const;

    // Held by a writer from just before it closes its finished file in the
    // folder until the file has its new name: a shared lock of the folder,
    // opened afresh, taken without waiting. Invalid where folders take no
    // locks, or where someone holds the folder for themselves.
    static FileDescriptor holdForCommit(int folder);

private:
    int m_folder;
    QByteArray m_prefix;
};

} // namespace aux
