/*
 * Takes hold of folders left behind and removes them, working from an open parent and open
 * descriptors, because a name can come to mean another folder between two calls. The descriptor
 * from openAbandonedFolder can then serve the other two functions as the folder to compare a name
 * with.
 */
#include "application/Basics/AbandonedFolders.h"

#include "application/Basics/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// A folder, and no mount: one mounted there may never answer.
bool mayBeAbandoned(int parent, const char* entry)
{
    struct statx status = {};
    if (::statx(parent, entry, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE, &status) != 0)
        return false;
    // A kernel that does not report mount roots leaves the mask bit clear, and the entry is then
    // judged by its type alone.
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0)
        return false;
    return S_ISDIR(status.stx_mode);
}

} // namespace

FileDescriptor openAbandonedFolder(int parent, const char* entry, mode_t mode)
{
    if (!mayBeAbandoned(parent, entry))
        return FileDescriptor();
    FileDescriptor left(::openat(parent, entry, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // Locked before it is judged, and without waiting: a folder in use fails at once, and the
    // early return closes the descriptor.
    if (!left || lockFile(left.get(), LOCK_EX | LOCK_NB) != 0 || !isOwnFolder(parent, left.get(), mode))
        return FileDescriptor();
    return left;
}

bool isHeldAt(int parent, const QByteArray& name, int folder)
{
    struct stat named = {};
    struct stat held = {};
    return ::fstatat(parent, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(folder, &held) == 0 &&
           isSameInode(named, held);
}

void removeHeldFolder(int parent, const QByteArray& name, int folder)
{
    if (isHeldAt(parent, name, folder))
        ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

} // namespace aux
