#pragma once

#include <QByteArray>

namespace aux {

// Renames the file `name` in the folder `from`, one of the program's own
// that nobody else changes, to `newName` in the folder `to`, both on one
// file system, only while nothing has the new name: false, with errno EEXIST,
// when something has it, and with the system's errno otherwise; the file then
// stays where it was. A file system that cannot rename so (most volumes of
// other systems and many shares) gets the new name through a second name of
// the file, and where it refuses those too, through a copy: a new file made
// at the new name only while nothing had it, which nothing can replace while
// it is written, with the file's bytes, permissions, owner and times; then
// the first name goes. A copy that someone replaced before the first name
// went is made again at the first name, and the name counts as taken.
bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName);

} // namespace aux
