/*
 * Opens regular files for reading, by path or from a descriptor handed down, and returns either
 * the open file or the problem with its reason. For a path, a PathWalk reaches the name and
 * follows links at it; what is there is judged, opened, and judged again from the descriptor. A
 * descriptor handed down gets the descriptor's checks alone. Failures go through one helper that
 * closes the descriptor.
 */
#include "basics/OpenToRead.h"

#include "basics/FileKind.h"
#include "basics/PathWalk.h"
#include "basics/SharedFolders.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>

namespace aux {

namespace {

// A link put in the place of the file looked at, again and again, leaves no
// file to read.
constexpr int mostLooks = 8;

OpenedFile failed(OpenedFile file, FileProblem problem, const QString& reason)
{
    // The folder and the name stay set, so a caller can still tell where the file was looked for.
    file.descriptor.reset();
    file.entry.reset();
    file.problem = problem;
    file.reason = reason;
    return file;
}

OpenedFile failedWith(OpenedFile file, int error)
{
    return failed(std::move(file),
                  error == ENOENT || error == ENOTDIR ? FileProblem::Missing : FileProblem::Unreachable,
                  qt_error_string(error));
}

OpenedFile notRegular(OpenedFile file, mode_t mode)
{
    return failed(std::move(file), FileProblem::NotRegularFile, kindOf(mode));
}

// The file opened, or the link that led to it, as the name holds it now.
std::optional<struct stat> entryOf(const OpenedFile& file)
{
    struct stat status = {};
    if (::fstatat(file.folder.get(), file.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    // A regular file must be the very inode that was opened; another one moved to the name since
    // then gives no entry.
    if (S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && isSameInode(status, file.status)))
        return status;
    return std::nullopt;
}

} // namespace

OpenedFile openToRead(const QByteArray& path)
{
    OpenedFile file;
    PathWalk walk(path);
    file.name = walk.name();
    // Taken before any link is followed, as followLinks moves the walk to the link's target: for a
    // link "l" to "/b/f" the result keeps "l" and its folder.
    if (walk.folder() >= 0)
        file.folder = FileDescriptor(duplicate(walk.folder()));
    for (int look = 0; look < mostLooks; ++look) {
        std::optional<struct stat> found;
        if (!walk.followLinks(found))
            return failed(std::move(file), walk.problem(), walk.reason());
        if (!found)
            return failedWith(std::move(file), ENOENT);
        if (!S_ISREG(found->st_mode))
            return notRegular(std::move(file), found->st_mode);
        // The name may have changed since it was looked at: O_NOFOLLOW turns a new link into
        // ELOOP, and O_NONBLOCK keeps a new FIFO from holding up the open.
        file.descriptor = FileDescriptor(::openat(walk.folder(), walk.name().constData(),
                                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (!file.descriptor) {
            // A link put in its place since: looked at again.
            if (errno == ELOOP)
                continue;
            return failedWith(std::move(file), errno);
        }
        if (::fstat(file.descriptor.get(), &file.status) != 0)
            return failedWith(std::move(file), errno);
        if (!S_ISREG(file.status.st_mode))
            return notRegular(std::move(file), file.status.st_mode);
        struct stat folder = {};
        // The folder where the walk ended, which differs from file.folder when a link led
        // elsewhere.
        if (::fstat(walk.folder(), &folder) != 0)
            return failedWith(std::move(file), errno);
        if (!mayReadFile(folder, file.status))
            return failed(std::move(file), FileProblem::Refused,
                          QStringLiteral("Not reading %1, a file with %2 names in a folder that others may write")
                              .arg(walk.path())
                              .arg(file.status.st_nlink));
        file.entry = entryOf(file);
        return file;
    }
    return failedWith(std::move(file), ELOOP);
}

OpenedFile openToRead(const QString& path)
{
    return openToRead(QFile::encodeName(path));
}

OpenedFile adoptToRead(int descriptor)
{
    OpenedFile file;
    const int mode = ::fcntl(descriptor, F_GETFL);
    // Refused before it is owned, so standard input, output and error stay open; from the next
    // step on, a failure closes the descriptor.
    if (descriptor <= STDERR_FILENO || mode < 0)
        return failedWith(std::move(file), EBADF);
    file.descriptor = FileDescriptor(descriptor);
    if (::fcntl(descriptor, F_SETFD, FD_CLOEXEC) != 0 || ::fstat(descriptor, &file.status) != 0)
        return failedWith(std::move(file), errno);
    if (!S_ISREG(file.status.st_mode))
        return notRegular(std::move(file), file.status.st_mode);
    if ((mode & O_ACCMODE) == O_WRONLY)
        return failedWith(std::move(file), EBADF);
    return file;
}

} // namespace aux
