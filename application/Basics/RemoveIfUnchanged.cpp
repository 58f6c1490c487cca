#include "application/Basics/RemoveIfUnchanged.h"

#include "application/Basics/FileDescriptor.h"
#include "application/Basics/FileWriters.h"
#include "application/Basics/MoveWithoutReplacing.h"

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace aux {

namespace {

constexpr mode_t privateMode = 0700;
// Far more than programs remove files in one folder at once.
constexpr int mostFolders = 1000;

// A hidden folder that only the program may enter, made in the folder and
// held; invalid, with errno set, when none could be made.
FileDescriptor makePrivateFolder(int folder, QByteArray* made)
{
    for (int n = 0; n < mostFolders; ++n) {
        const QByteArray name = numberedName(".folvane-removal", n);
        if (::mkdirat(folder, name.constData(), privateMode) != 0) {
            if (errno == EEXIST)
                continue;
            return FileDescriptor();
        }
        FileDescriptor opened(::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status = {};
        struct stat named = {};
        // Whoever may write the folder may have put a folder of theirs in
        // place of the one made before it was opened.
        if (opened && ::fstat(opened.get(), &status) == 0 && status.st_uid == ::geteuid() &&
            (status.st_mode & 07777) == privateMode &&
            ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && isSameInode(status, named)) {
            *made = name;
            return opened;
        }
        errno = EEXIST;
        return FileDescriptor();
    }
    errno = EEXIST;
    return FileDescriptor();
}

// Removes the private folder once it is empty, while its name is still it.
void removePrivateFolder(int folder, const QByteArray& name, int held)
{
    struct stat named = {};
    struct stat status = {};
    if (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(held, &status) == 0 &&
        isSameInode(named, status))
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
}

// Moves the name back from the private folder: under its own name while that
// is free, else under the first free numbered form of it. What cannot be put
// back stays in the private folder, which then stays too.
Removal putBack(int folder, const QByteArray& name, int claim, const QByteArray& claimName, Removal removal)
{
    if (moveWithoutReplacing(claim, name, folder, name))
        return removal;
    for (int n = 1; errno == EEXIST && n < std::numeric_limits<int>::max(); ++n) {
        const QByteArray numbered = numberedName(name, n);
        if (moveWithoutReplacing(claim, name, folder, numbered)) {
            removal.putBackAs = numbered;
            return removal;
        }
    }
    return {Removal::Outcome::Failed, claimName + '/' + name, qt_error_string(errno)};
}

} // namespace

bool isSameVersion(const struct stat& first, const struct stat& second)
{
    return isSameInode(first, second) && first.st_size == second.st_size &&
           first.st_mtim.tv_sec == second.st_mtim.tv_sec && first.st_mtim.tv_nsec == second.st_mtim.tv_nsec;
}

QByteArray numberedName(const QByteArray& name, int n)
{
    if (n == 0)
        return name;
    const int dot = name.lastIndexOf('.');
    const QByteArray number = ' ' + QByteArray::number(n);
    if (dot <= 0)
        return name + number;
    return name.left(dot) + number + name.mid(dot);
}

Removal removeIfUnchanged(int folder, const QByteArray& name, const struct stat& expected, int file)
{
    QByteArray claimName;
    const FileDescriptor claim = makePrivateFolder(folder, &claimName);
    if (!claim)
        return {Removal::Outcome::Failed, {}, qt_error_string(errno)};
    Removal removal;
    if (!moveWithoutReplacing(folder, name, claim.get(), name)) {
        const int error = errno;
        removal = error == ENOENT ? Removal{Removal::Outcome::Gone, {}, {}}
                                  : Removal{Removal::Outcome::Failed, {}, qt_error_string(error)};
    } else {
        // Nobody but the program reaches the name now: what it holds is what is removed.
        struct stat claimed = {};
        if (::fstatat(claim.get(), name.constData(), &claimed, AT_SYMLINK_NOFOLLOW) != 0)
            removal = {Removal::Outcome::Failed, {}, qt_error_string(errno)};
        else if (!isSameVersion(claimed, expected))
            removal = {Removal::Outcome::Changed, {}, {}};
        else if (file >= 0 && writersOf(file) == Writers::Some)
            removal = {Removal::Outcome::StillWritten, {}, {}};
        else if (::unlinkat(claim.get(), name.constData(), 0) == 0)
            removal = {Removal::Outcome::Removed, {}, {}};
        else
            removal = {Removal::Outcome::Failed, {}, qt_error_string(errno)};
        if (removal.outcome != Removal::Outcome::Removed)
            removal = putBack(folder, name, claim.get(), claimName, removal);
    }
    removePrivateFolder(folder, claimName, claim.get());
    return removal;
}

} // namespace aux
