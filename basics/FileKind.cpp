/*
 * Tests the mode's file type bits one after another and returns the first matching phrase; a
 * regular file gets the fallback wording too.
 */
#include "basics/FileKind.h"

#include <sys/stat.h>

namespace aux {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("no regular file");
}

} // namespace aux
