#include "application/Basics/MoveWithoutReplacing.h"

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace aux {

bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    if (::renameat2(from, name.constData(), to, newName.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    // A file system that cannot rename so still refuses a link onto a name taken.
    if (::linkat(from, name.constData(), to, newName.constData(), 0) != 0)
        return false;
    if (::unlinkat(from, name.constData(), 0) == 0)
        return true;
    const int error = errno;
    ::unlinkat(to, newName.constData(), 0);
    errno = error;
    return false;
}

} // namespace aux
