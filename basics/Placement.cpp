#include "basics/Placement.h"

#include "basics/MoveWithoutReplacing.h"
#include "basics/TemporarySiblings.h"
#include "basics/WriteTarget.h"

#include <QFile>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aux {

namespace {

bool keepPermissions(int file, const std::optional<WriteTarget::Replaced>& replaced)
{
    if (!replaced)
        return true;
    // The owner first: a change of owner drops the set-user-id and set-group-id bits.
    if (::geteuid() == 0 && ::fchown(file, replaced->owner, replaced->group) != 0)
        return false;
    return ::fchmod(file, replaced->mode & 07777) == 0;
}

// The rename reaches the disk with the folder. A file system that cannot flush
// a folder says EINVAL, a folder opened as a path only EBADF.
bool flushFolder(int folder)
{
    return ::fsync(folder) == 0 || errno == EINVAL || errno == EBADF;
}

Placement refused()
{
    return {Placement::Refused, qt_error_string(errno)};
}

Placement flushed(int folder)
{
    if (!flushFolder(folder))
        return {Placement::PlacedUnflushed, qt_error_string(errno)};
    return {Placement::Placed, QString()};
}

FileDescriptor opened(int folder, const QByteArray& finished, FileDescriptor file)
{
    if (file)
        return file;
    return FileDescriptor(::openat(folder, finished.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

} // namespace

Placement replaceTarget(const WriteTarget& target, int folder, const QByteArray& finished, FileDescriptor file)
{
    // A writer's file loses its own lock with the close; until the rename,
    // the folder's commit lock keeps a sweep of leftovers away from it. A
    // file opened here was never locked: its folder is its writer's own.
    const bool writersFile = bool(file);
    file = opened(folder, finished, std::move(file));
    if (!file || !keepPermissions(file.get(), target.replaced()) || ::fsync(file.get()) != 0)
        return refused();
    const FileDescriptor committing = writersFile ? TemporarySiblings::holdForCommit(folder) : FileDescriptor();
    file.reset();
    if (unlessBusy(
            [&] { return ::renameat(folder, finished.constData(), target.folder(), target.name().constData()); }) != 0)
        return refused();
    return flushed(target.folder());
}

Placement placeWithoutReplacing(int folder, const QByteArray& finished, int targetFolder, const QByteArray& name)
{
    FileDescriptor file = opened(folder, finished, FileDescriptor());
    if (!file || ::fsync(file.get()) != 0)
        return refused();
    file.reset();
    if (!moveWithoutReplacing(folder, finished, targetFolder, name))
        return {errno == EEXIST ? Placement::NameTaken : Placement::Refused, qt_error_string(errno)};
    return flushed(targetFolder);
}

} // namespace aux
