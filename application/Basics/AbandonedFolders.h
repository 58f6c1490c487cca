#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QByteArray>

#include <functional>

#include <sys/types.h>

namespace aux {

// A hidden folder of the program's own, made in the parent under the first
// free name of nameFor(0), nameFor(1) … up to `most` names, and held: opened,
// and locked for as long as it is held, as openAbandonedFolder expects of a
// folder in use. Whoever may write the parent may have put a folder of theirs
// at the name before it was opened, so it is judged from its descriptor as
// openAbandonedFolder judges one, and a name that holds another folder by
// then is passed over. `made` names it; invalid, with errno set, when none
// could be made.
FileDescriptor makeOwnFolder(int parent, const std::function<QByteArray(int n)>& nameFor, int most, mode_t mode,
                             QByteArray& made);

// The hidden folder of the program's own at the entry of the parent, opened,
// when a program killed while it used the folder may have left it: a folder of
// the running user with the mode such folders are given (the set-group-ID
// bit a shared parent gives its new folders aside), judged first without
// following the entry and without asking its file system anything it does not
// know already (a file system mounted there that never answers would hold
// whoever looks, and every job behind), then again from the descriptor. It is
// locked while it is held, as whoever uses such a folder locks it: a folder in
// use, or on a file system without locks, is never taken. Invalid otherwise.
FileDescriptor openAbandonedFolder(int parent, const char* entry, mode_t mode);

// True while the name in the parent is the folder held, the name not followed.
bool isHeldAt(int parent, const QByteArray& name, int folder);

// Removes the empty folder at the name in the parent while the name is still
// the folder held: a link or a folder put in its place stays.
void removeHeldFolder(int parent, const QByteArray& name, int folder);

} // namespace aux
