#include "basics/OwnFolder.h"

#include "basics/RandomName.h"
#include "toolbox/logger/log.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

// Far more than enough where nobody plants or takes folders; an attacker who
// can swap every new name as it appears only makes the job fail.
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
    const int error = errno;
    // Closed first: a FUSE file system keeps a file removed while open under a hidden name.
    file.reset();
    unlessBusy([&] { return ::unlinkat(folder, name.constData(), 0); });
    errno = error;
    return looked;
}

// A folder, and no mount: one mounted there may never answer.
bool mayBeAbandoned(int parent, const char* entry)
{
    struct statx status = {};
    if (::statx(parent, entry, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_TYPE, &status) != 0)
        return false;
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
        (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0)
        return false;
    return S_ISDIR(status.stx_mode);
}

// For the log: the entry's path where /proc tells the parent's, else its name.
QString pathOf(int parent, const QByteArray& name)
{
    char path[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(parent);
    const ssize_t length = ::readlink(link.constData(), path, sizeof(path));
    const QByteArray folder = length > 0 ? QByteArray(path, int(length)) + '/' : QByteArray();
    return QFile::decodeName(folder + name);
}

void logUnremoved(int parent, const QByteArray& name, int error)
{
    toolbox::logger::warn() << "Can't remove " << pathOf(parent, name) << ": " << qt_error_string(error);
}

} // namespace

OwnFolder::OwnFolder(int parent, QByteArray name, FileDescriptor folder)
    : m_parent(parent)
    , m_name(std::move(name))
    , m_folder(std::move(folder))
{
}

OwnFolder OwnFolder::make(int parent, const Kind& kind)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray name = attempt == 0 ? kind.plain : randomName(kind.prefix, kind.suffix);
        if (::mkdirat(parent, name.constData(), kind.mode) != 0) {
            if (errno == EEXIST)
                continue;
            return OwnFolder();
        }
        OwnFolder made(
            parent, name,
            FileDescriptor(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
        // Gone already: a sweep took it for one a killed program left.
        if (!made && errno == ENOENT)
            continue;
        if (!made) {
            const int error = errno;
            ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
            errno = error;
            return OwnFolder();
        }
        // Locked before it is judged, without waiting: a sweep that holds it
        // now removes it, and a folder put in its place may be locked for ever.
        if (lockFile(made.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                made.removeEmpty();
            continue;
        }
        // A sweep may have removed it between the open and the lock.
        if (!made.isHeld())
            continue;
        if (isOwnFolder(parent, made.get(), kind.mode))
            return made;
        made.removeEmpty();
    }
    errno = EEXIST;
    return OwnFolder();
}

void OwnFolder::takeAbandoned(int parent, mode_t mode, const std::function<bool(const QByteArray&)>& isName,
                              const std::function<void(OwnFolder&)>& take)
{
    forEachEntry(parent, [&](const char* entry) {
        if (!isName(entry) || !mayBeAbandoned(parent, entry))
            return;
        OwnFolder left(
            parent, entry,
            FileDescriptor(::openat(parent, entry, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)));
        if (left && lockFile(left.get(), LOCK_EX | LOCK_NB) == 0 && isOwnFolder(parent, left.get(), mode))
            take(left);
    });
}

bool OwnFolder::isHeld() const
{
    struct stat named = {};
    struct stat held = {};
    return ::fstatat(m_parent, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(m_folder.get(), &held) == 0 && isSameInode(named, held);
}

QList<QByteArray> OwnFolder::entries() const
{
    QList<QByteArray> names;
    forEachEntry(m_folder.get(), [&names](const char* name) { names.append(name); });
    return names;
}

bool OwnFolder::removeWithFiles()
{
    const int folder = m_folder.get();
    const QList<QByteArray> names = entries();
    for (const QByteArray& entry : names) {
        struct stat status = {};
        if (::fstatat(folder, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode))
            return false;
    }
    for (const QByteArray& entry : names) {
        if (unlessBusy([&] { return ::unlinkat(folder, entry.constData(), 0); }) != 0 && errno != ENOENT) {
            logUnremoved(folder, entry, errno);
            return false;
        }
    }
    return remove();
}

bool OwnFolder::remove()
{
    if (removeEmpty())
        return true;
    if (errno != 0)
        logUnremoved(m_parent, m_name, errno);
    return false;
}

bool OwnFolder::removeEmpty()
{
    if (!isHeld()) {
        errno = 0;
        return false;
    }
    if (unlessBusy([&] { return ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR); }) != 0)
        return false;
    m_folder.reset();
    return true;
}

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

} // namespace aux
