#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QByteArray>

#include <sys/types.h>

namespace aux {

// A hidden folder of the program's own, made in the parent under the plain
// name, which stays the same from run to run, or where that is taken, under a
// random name between `prefix` and `suffix` that nobody can have taken in
// advance; and held: opened, and locked for as long as it is held, as
// openAbandonedFolder expects of a folder in use. Whoever may write the
// parent may put a folder of theirs at the name before it is opened, so what
// is opened is judged as isOwnFolder judges; one made and then refused is
// removed, and a few names are tried at most. `made` names it; invalid, with
// errno set, when none could be made.
FileDescriptor makeOwnFolder(int parent, const QByteArray& plain, const QByteArray& prefix, const QByteArray& suffix,
                             mode_t mode, QByteArray& made);

// True when the folder open at the descriptor, an entry of the parent, is
// one the program made with the mode: on the parent's file system, of the
// running user with that mode (the set-group-ID bit a shared parent gives
// its new folders aside). A file system may give what the program makes
// another owner (a share that maps users) or keep no modes (every folder
// reads 0777 on a volume of another system): the folder then is the
// program's when it has the owner that a file the program makes in it now
// gets, and its mode counts only where that file keeps the mode it is given.
bool isOwnFolder(int parent, int folder, mode_t mode);

} // namespace aux
