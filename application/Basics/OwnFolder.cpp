#include "application/Basics/OwnFolder.h"

#include "application/Basics/AbandonedFolders.h"
#include "application/Basics/RandomName.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// Far more than enough where nobody plants folders; an attacker who can
// swap every new name as it appears only makes the job fail.
constexpr int attempts = 4;
constexpr mode_t probeMode = 0600;

bool hasMode(const struct stat& status, mode_t mode)
{
    return (status.st_mode & 07777 & ~mode_t(S_ISGID)) == mode;
}

// What the file system shows of a file the program makes in the folder now:
// nothing, with errno set, when none can be made.
bool probe(int folder, struct stat& made)
{
    const QByteArray name = randomName(".folvane-probe-");
    FileDescriptor file(
        ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, probeMode));
    if (!file)
        return false;
    // The mode exactly, whatever the umask.
    const bool looked = ::fchmod(file.get(), probeMode) == 0 && ::fstat(file.get(), &made) == 0;
    // Closed first: a FUSE file system keeps a file removed while open under a hidden name.
    file.reset();
    ::unlinkat(folder, name.constData(), 0);
    return looked;
}

} // namespace

bool isOwnFolder(int parent, int folder, mode_t mode)
{
    struct stat parentStatus = {};
    struct stat status = {};
    if (::fstat(parent, &parentStatus) != 0 || ::fstat(folder, &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_dev != parentStatus.st_dev)
        return false;
    if (status.st_uid == ::geteuid() && hasMode(status, mode))
        return true;
    struct stat made = {};
    if (!probe(folder, made))
        return false;
    const bool keepsModes = hasMode(made, probeMode);
    return status.st_uid == made.st_uid && (!keepsModes || hasMode(status, mode));
}

FileDescriptor makeOwnFolder(int parent, const QByteArray& plain, const QByteArray& prefix, const QByteArray& suffix,
                             mode_t mode, QByteArray& made)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = attempt == 0 ? plain : randomName(prefix, suffix);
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
        if (lockFile(folder.get(), LOCK_EX | LOCK_NB) == 0 && isOwnFolder(parent, folder.get(), mode) &&
            isHeldAt(parent, name, folder.get())) {
            made = name;
            return folder;
        }
        removeHeldFolder(parent, name, folder.get());
    }
    errno = EEXIST;
    return FileDescriptor();
}

} // namespace aux
