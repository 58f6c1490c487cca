#include "application/Basics/MoveWithoutReplacing.h"

#include "application/Basics/FileDescriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// The errors of a file system that does not do what is asked, as against
// one that did it and failed.
bool isRefusal(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// Once the file has its second name, the first goes.
bool dropFirstName(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    if (::unlinkat(from, name.constData(), 0) == 0)
        return true;
    const int error = errno;
    ::unlinkat(to, newName.constData(), 0);
    errno = error;
    return false;
}

// The placeholder goes only while the name still holds it: what someone put
// in its place stays.
void removePlaceholder(int to, const QByteArray& newName, const struct stat& placeholder)
{
    struct stat named = {};
    if (::fstatat(to, newName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && isSameInode(named, placeholder))
        ::unlinkat(to, newName.constData(), 0);
}

bool moveOntoPlaceholder(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    FileDescriptor placeholder(
        ::openat(to, newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!placeholder)
        return false;
    struct stat named = {};
    struct stat made = {};
    // Whoever may write the folder may have put something in its place meanwhile.
    if (::fstatat(to, newName.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstat(placeholder.get(), &made) != 0 || !isSameInode(named, made)) {
        errno = EEXIST;
        return false;
    }
    // Closed first: a FUSE file system keeps a file replaced while open under a hidden name.
    placeholder.reset();
    if (::renameat(from, name.constData(), to, newName.constData()) == 0)
        return true;
    const int error = errno;
    removePlaceholder(to, newName, made);
    errno = error;
    return false;
}

} // namespace

bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    if (::renameat2(from, name.constData(), to, newName.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!isRefusal(errno))
        return false;
    if (::linkat(from, name.constData(), to, newName.constData(), 0) == 0)
        return dropFirstName(from, name, to, newName);
    if (errno != EPERM && !isRefusal(errno))
        return false;
    return moveOntoPlaceholder(from, name, to, newName);
}

} // namespace aux
