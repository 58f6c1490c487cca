#pragma once

#include <QByteArray>

namespace aux {

// Renames `name` in the folder `from` to `newName` in the folder `to`, both on
// one file system, only while nothing has the new name: false, with errno
// EEXIST, when something has it, and with the system's errno otherwise.
bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName);

} // namespace aux
