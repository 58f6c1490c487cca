#include "basics/TemporarySiblings.h"

#include "basics/RandomName.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

constexpr char marker[] = ".folvane-";
// A target's name is cut so that the longest name a folder takes still holds it.
constexpr int longestTargetPart = NAME_MAX - 1 - (sizeof(marker) - 1) - randomPartLength;
constexpr int attempts = 100;

bool isLinked(int file)
{
    struct stat status = {};
    return ::fstat(file, &status) == 0 && status.st_nlink > 0;
}

// A writer holds the folder's commit lock (holdForCommit), taken before its
// file's own lock went. Where folders take no locks, writers hold none
// either, and only the files' own locks tell.
bool isCommitting(int folder)
{
    FileDescriptor locked(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return locked && lockFile(locked.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Removes the file when no writer holds its lock, nor the folder's commit
// lock, and only the file that was locked.
void removeIfAbandoned(int folder, const char* name)
{
    // Open for writing: a network file system locks only files open so.
    FileDescriptor file(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened = {};
    if (!file || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    if (lockFile(file.get(), LOCK_EX | LOCK_NB) != 0)
        return;
    struct stat named = {};
    if (isCommitting(folder) || ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !isSameInode(named, opened))
        return;
    // Closed first: a share's client removes no open file.
    file.reset();
    unlessBusy([&] { return ::unlinkat(folder, name, 0); });
}

} // namespace

TemporarySiblings::TemporarySiblings(int folder, const QByteArray& target)
    : m_folder(folder)
    , m_prefix('.' + target.left(longestTargetPart) + marker)
{
}

void TemporarySiblings::removeLeftovers() const
{
    forEachEntry(m_folder, [this](const char* entry) {
        if (isRandomName(entry, m_prefix))
            removeIfAbandoned(m_folder, entry);
    });
}

FileDescriptor TemporarySiblings::create(mode_t mode, QByteArray* name) const
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        *name = randomName(m_prefix);
        FileDescriptor file(::openat(m_folder, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!file && errno == EEXIST)
            continue;
        if (!file)
            return file;
        // Another writer may take it for a leftover before it is locked; a
        // file system without locks keeps it unlocked.
        lockFile(file.get(), LOCK_EX);
        if (isLinked(file.get()))
            return file;
    }
    errno = EEXIST;
    return FileDescriptor();
}

bool TemporarySiblings::link(int file, QByteArray* name) const
{
    const QByteArray anonymous = "/proc/self/fd/" + QByteArray::number(file);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        *name = randomName(m_prefix);
        if (::linkat(AT_FDCWD, anonymous.constData(), m_folder, name->constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

FileDescriptor TemporarySiblings::holdForCommit(int folder)
{
    // A sweep holds the folder only for the moment it looks.
    constexpr int lockAttempts = 3;
    FileDescriptor locked(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int attempt = 0; locked; ++attempt) {
        if (lockFile(locked.get(), LOCK_SH | LOCK_NB) == 0)
            break;
        if (errno != EWOULDBLOCK || attempt + 1 == lockAttempts)
            locked.reset();
        else
            ::usleep(1000);
    }
    return locked;
}

} // namespace aux
