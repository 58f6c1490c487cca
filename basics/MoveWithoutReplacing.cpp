#include "basics/MoveWithoutReplacing.h"

#include "basics/FileDescriptor.h"
#include "basics/RandomName.h"

#include <cerrno>
#include <utility>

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

bool hasSizeAndTime(const struct stat& status, const struct stat& of)
{
    return status.st_size == of.st_size && status.st_mtim.tv_sec == of.st_mtim.tv_sec &&
           status.st_mtim.tv_nsec == of.st_mtim.tv_nsec;
}

// Takes the file the program gave the new name away from it again: moved
// into the program's own folder first, where it goes when it is the file
// given, told by its size and time as a file system that hands out inode
// numbers afresh tells it. What someone put at the name instead is put back.
void takeNewName(int to, const QByteArray& newName, int from, const struct stat& given)
{
    const int error = errno;
    const QByteArray aside = randomName(".folvane-move-");
    struct stat taken = {};
    if (unlessBusy([&] { return ::renameat(to, newName.constData(), from, aside.constData()); }) == 0 &&
        ::fstatat(from, aside.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        if (hasSizeAndTime(taken, given))
            unlessBusy([&] { return ::unlinkat(from, aside.constData(), 0); });
        else
            moveWithoutReplacing(from, aside, to, newName);
    }
    errno = error;
}

// Once the file has its second name, the first goes.
bool dropFirstName(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    struct stat file = {};
    if (::fstatat(from, name.constData(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
        unlessBusy([&] { return ::unlinkat(from, name.constData(), 0); }) == 0)
        return true;
    takeNewName(to, newName, from, file);
    return false;
}

bool copyBytes(int source, int copy)
{
    off_t offset = 0;
    for (;;) {
        const ssize_t copied = ::copy_file_range(source, &offset, copy, nullptr, size_t(1) << 30, 0);
        if (copied == 0)
            return true;
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0)
            break;
    }
    // A file system that copies nothing itself: the bytes pass through here.
    if (offset != 0 || (!isRefusal(errno) && errno != EXDEV))
        return false;
    char block[65536];
    for (;;) {
        const ssize_t read = ::pread(source, block, sizeof(block), offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = ::write(copy, block + done, size_t(read - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                if (written == 0)
                    errno = ENOSPC;
                return false;
            }
            done += written;
        }
        offset += read;
    }
}

// As far as the file system keeps them: a volume of another system may
// refuse owners and modes, which the copy then lacks as the file did.
void keepAttributes(int copy, const struct stat& file)
{
    if (::geteuid() == 0)
        ::fchown(copy, file.st_uid, file.st_gid);
    ::fchmod(copy, file.st_mode & 07777);
    const struct timespec times[2] = {file.st_atim, file.st_mtim};
    ::futimens(copy, times);
}

// A new file at the name, only while nothing has it, with the bytes and
// attributes of the file open at `file`: invalid, with errno set, when it
// could not be made. One made but not whole is false.
FileDescriptor newCopy(int folder, const QByteArray& name, int file, const struct stat& status, bool& whole)
{
    FileDescriptor copy(::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    whole = false;
    if (!copy)
        return copy;
    if (copyBytes(file, copy.get())) {
        keepAttributes(copy.get(), status);
        whole = ::fsync(copy.get()) == 0;
    }
    return copy;
}

bool moveByCopy(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    FileDescriptor file(::openat(from, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status = {};
    if (!file || ::fstat(file.get(), &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    bool whole = false;
    FileDescriptor copy = newCopy(to, newName, file.get(), status, whole);
    if (!copy)
        return false;
    // Closed before its name goes: a share's client removes no open file.
    file.reset();
    if (!whole || unlessBusy([&] { return ::unlinkat(from, name.constData(), 0); }) != 0) {
        const int error = errno;
        struct stat made = {};
        ::fstat(copy.get(), &made);
        // Closed first: a share's client renames no open file.
        copy.reset();
        takeNewName(to, newName, from, made);
        errno = error;
        return false;
    }
    // Whoever may write the folder may have put a file of theirs in the
    // copy's place meanwhile, which stays; the bytes go back to the first name.
    struct stat made = {};
    struct stat named = {};
    if (::fstat(copy.get(), &made) == 0 && ::fstatat(to, newName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        isSameInode(named, made))
        return true;
    const FileDescriptor again = newCopy(from, name, copy.get(), status, whole);
    if (whole)
        errno = EEXIST;
    return false;
}

} // namespace

bool moveWithoutReplacing(int from, const QByteArray& name, int to, const QByteArray& newName)
{
    if (unlessBusy([&] { return ::renameat2(from, name.constData(), to, newName.constData(), RENAME_NOREPLACE); }) == 0)
        return true;
    if (!isRefusal(errno))
        return false;
    if (::linkat(from, name.constData(), to, newName.constData(), 0) == 0)
        return dropFirstName(from, name, to, newName);
    if (errno != EPERM && !isRefusal(errno))
        return false;
    return moveByCopy(from, name, to, newName);
}

} // namespace aux
