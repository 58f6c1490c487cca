#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QByteArray>

#include <sys/types.h>

namespace aux {

// The hidden folder of the program's own at the entry of the parent, opened,
// when a program killed while it used the folder may have left it: a folder
// that is no mount, judged first without following the entry and without
// asking its file system anything it does not know already (a file system
// mounted there that never answers would hold whoever looks, and every job
// behind), then from the descriptor as a folder the program made with the
// mode (isOwnFolder). It is locked while it is held, as whoever uses such a
// folder locks it: a folder in use, or on a file system without locks, is
// never taken. Invalid otherwise.
FileDescriptor openAbandonedFolder(int parent, const char* entry, mode_t mode);

// True while the name in the parent is the folder held, the name not followed.
bool isHeldAt(int parent, const QByteArray& name, int folder);

// Removes the empty folder at the name in the parent while the name is still
// the folder held: a link or a folder put in its place stays.
void removeHeldFolder(int parent, const QByteArray& name, int folder);

} // namespace aux
