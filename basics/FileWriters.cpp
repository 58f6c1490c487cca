#include "basics/FileWriters.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>

namespace aux {

Writers writersOf(int descriptor)
{
    // A writer opening the file while the lease is held breaks it with a
    // signal to the program, SIGIO unless told otherwise, which would end it:
    // told to send one that is ignored.
    if (::fcntl(descriptor, F_SETSIG, SIGURG) != 0)
        return Writers::Unknown;
    if (::fcntl(descriptor, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(descriptor, F_SETLEASE, F_UNLCK);
        return Writers::None;
    }
    return errno == EAGAIN ? Writers::Some : Writers::Unknown;
}

} // namespace aux
