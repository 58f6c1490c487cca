/*
 * Opens a regular file for reading and tells why when it cannot. PathWalk follows the links to a
 * folder and a name in it; what is found there is checked, opened without following a link, and
 * checked again through its descriptor, since the name may get another file between the steps.
 */
#include "application/Basics/OpenToRead.h"

#include "application/Basics/FileKind.h"
#include "application/Basics/PathWalk.h"

#include <QFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>

namespace aux {

namespace {

// A link put in the place of the file looked at, again and again, leaves no
// file to read.
constexpr int mostLooks = 8;

OpenedFile failed(OpenedFile::Problem problem, const QString& reason)
{
    OpenedFile file;
    file.problem = problem;
    file.reason = reason;
    return file;
}

OpenedFile failedWith(int error)
{
    return failed(error == ENOENT || error == ENOTDIR ? OpenedFile::Problem::Missing : OpenedFile::Problem::Unreachable,
                  qt_error_string(error));
}

OpenedFile notRegular(mode_t mode)
{
    return failed(OpenedFile::Problem::NotRegularFile, kindOf(mode));
}

} // namespace

OpenedFile openToRead(const QString& path)
{
    PathWalk walk(QFile::encodeName(path));
    for (int look = 0; look < mostLooks; ++look) {
        std::optional<struct stat> found;
        if (!walk.followLinks(found)) {
            switch (walk.problem()) {
            case PathWalk::Problem::MissingFolder:
                return failed(OpenedFile::Problem::Missing, walk.reason());
            case PathWalk::Problem::ForeignLink:
                return failed(OpenedFile::Problem::ForeignLink, walk.reason());
            default:
                return failed(OpenedFile::Problem::Unreachable, walk.reason());
            }
        }
        if (!found)
            return failedWith(ENOENT);
        // Judged before the open, as opening a device or a pipe can have effects of its own.
        if (!S_ISREG(found->st_mode))
            return notRegular(found->st_mode);
        OpenedFile file;
        // Should a pipe or a terminal have taken the name since the look, O_NONBLOCK keeps the
        // open from waiting for a writer and O_NOCTTY keeps the terminal from becoming the
        // controlling one.
        file.descriptor = FileDescriptor(::openat(walk.folder(), walk.name().constData(),
                                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (!file.descriptor) {
            // A link put in its place since: looked at again.
            if (errno == ELOOP)
                continue;
            return failedWith(errno);
        }
        // Taken from the descriptor, so the status handed back is that of the file opened,
        // whatever the name holds by now.
        if (::fstat(file.descriptor.get(), &file.status) != 0)
            return failedWith(errno);
        if (!S_ISREG(file.status.st_mode))
            return notRegular(file.status.st_mode);
        return file;
    }
    // Each look ended at a link put in place just before the open, so the error is the system's
    // own for too many links.
    return failedWith(ELOOP);
}

} // namespace aux
