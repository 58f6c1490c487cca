#pragma once

#include <QString>

#include <sys/types.h>

namespace aux {

// What an entry that is no regular file is, for a message: "a folder", "a
// FIFO", "a socket", "a device" or "no regular file".
QString kindOf(mode_t mode);

} // namespace aux
