#pragma once

#include <QByteArray>

namespace aux {

// Renames `name` in the folder `from` to `newName` in the folder `to`, both on
// one file system, only while nothing has the new name: false, with errno
// EEXIST, when something has it, and with the system's errno otherwise. A
// file system that cannot rename so (most volumes of other systems and many
// shares) gets the new name through a second name of the file, and where it
// refuses those too, through a placeholder made at the new name only while
// nothing had it, which a plain rename then replaces.
bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName);

} // namespace aux
