#include "application/Basics/AbandonedFolders.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// A folder of the running user with the mode asked for; a parent whose group
// its new folders take gives them its set-group-ID bit as well.
bool isOwnFolder(mode_t found, uid_t owner, mode_t mode)
{
    return S_ISDIR(found) && owner == ::geteuid() && (found & 07777 & ~mode_t(S_ISGID)) == mode;
}

bool mayBeAbandoned(int parent, const char* entry, mode_t mode)
{
    struct statx status = {};
    if (::statx(parent, entry, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE | STATX_MODE | STATX_UID,
                &status) != 0)
        return false;
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0)
        return false;
    return isOwnFolder(status.stx_mode, status.stx_uid, mode);
}

} // namespace

FileDescriptor makeOwnFolder(int parent, const std::function<QByteArray(int n)>& nameFor, int most, mode_t mode,
                             QByteArray& made)
{
    for (int n = 0; n < most; ++n) {
        const QByteArray name = nameFor(n);
        if (::mkdirat(parent, name.constData(), mode) != 0) {
            if (errno == EEXIST)
                continue;
            return FileDescriptor();
        }
        FileDescriptor folder(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder) {
            const int error = errno;
            ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
            errno = error;
            return FileDescriptor();
        }
        // Locked before it is judged, without waiting: a program starting
        // meanwhile may have taken it, unlocked and empty, for one a killed
        // program left, and a folder put in its place may be locked for ever.
        struct stat status = {};
        if (lockFile(folder.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(folder.get(), &status) == 0 &&
            isOwnFolder(status.st_mode, status.st_uid, mode) && isHeldAt(parent, name, folder.get())) {
            made = name;
            return folder;
        }
    }
    errno = EEXIST;
    return FileDescriptor();
}

FileDescriptor openAbandonedFolder(int parent, const char* entry, mode_t mode)
{
    if (!mayBeAbandoned(parent, entry, mode))
        return FileDescriptor();
    FileDescriptor left(::openat(parent, entry, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status = {};
    if (!left || ::fstat(left.get(), &status) != 0 || !isOwnFolder(status.st_mode, status.st_uid, mode) ||
        lockFile(left.get(), LOCK_EX | LOCK_NB) != 0)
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
