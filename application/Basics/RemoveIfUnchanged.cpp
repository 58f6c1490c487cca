#include "application/Basics/RemoveIfUnchanged.h"

#include "application/Basics/AbandonedFolders.h"
#include "application/Basics/FileDescriptor.h"
#include "application/Basics/FileWriters.h"
#include "application/Basics/MoveWithoutReplacing.h"
#include "application/Basics/NumberedName.h"
#include "application/Basics/OwnFolder.h"
#include "application/Basics/RandomName.h"

#include <QList>

#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace aux {

namespace {

constexpr mode_t privateMode = 0700;
const QByteArray privateName = QByteArrayLiteral(".folvane-removal");
const QByteArray privatePrefix = privateName + '-';

// One of the names the private folders are given, or were by earlier
// versions: numbered ones.
bool isPrivateName(const QByteArray& name)
{
    if (name == privateName || isRandomName(name, privatePrefix))
        return true;
    if (!name.startsWith(privateName + ' '))
        return false;
    const int n = name.mid(privateName.size() + 1).toInt();
    return n > 0 && numberedName(privateName, n) == name;
}

// Moves the name back from the private folder without replacing anything:
// under its own name while that is free, else under the first free numbered
// form of it. The name it has now; empty, with errno set, when it could not
// be moved back.
QByteArray moveBack(int claim, const QByteArray& name, int folder)
{
    if (moveWithoutReplacing(claim, name, folder, name))
        return name;
    for (int n = 1; errno == EEXIST && n < std::numeric_limits<int>::max(); ++n) {
        const QByteArray numbered = numberedName(name, n);
        if (moveWithoutReplacing(claim, name, folder, numbered))
            return numbered;
    }
    return QByteArray();
}

// What cannot be put back stays in the private folder, which then stays too.
Removal putBack(int folder, const QByteArray& name, int claim, const QByteArray& claimName, Removal removal)
{
    const QByteArray back = moveBack(claim, name, folder);
    if (back.isEmpty()) {
        const QString reason = qt_error_string(errno);
        return {Removal::Outcome::Failed, claimName + '/' + name, reason};
    }
    if (back != name)
        removal.putBackAs = back;
    return removal;
}

} // namespace

bool isSameVersion(const struct stat& first, const struct stat& second)
{
    return isSameInode(first, second) && first.st_size == second.st_size &&
           first.st_mtim.tv_sec == second.st_mtim.tv_sec && first.st_mtim.tv_nsec == second.st_mtim.tv_nsec;
}

Removal removeIfUnchanged(int folder, const QByteArray& name, const struct stat& expected, FileDescriptor file)
{
    // Asked before the name is taken, while the descriptor is open.
    const bool stillWritten = file && writersOf(file.get()) == Writers::Some;
    file.reset();
    // A folder that only the program may enter, on the same file system.
    QByteArray claimName;
    const FileDescriptor claim = makeOwnFolder(folder, privateName, privatePrefix, {}, privateMode, claimName);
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
        else if (stillWritten)
            removal = {Removal::Outcome::StillWritten, {}, {}};
        else if (::unlinkat(claim.get(), name.constData(), 0) == 0)
            removal = {Removal::Outcome::Removed, {}, {}};
        else
            removal = {Removal::Outcome::Failed, {}, qt_error_string(errno)};
        if (removal.outcome != Removal::Outcome::Removed)
            removal = putBack(folder, name, claim.get(), claimName, removal);
    }
    removeHeldFolder(folder, claimName, claim.get());
    return removal;
}

std::vector<PutBack> putBackAbandonedRemovals(int folder)
{
    std::vector<PutBack> putBack;
    forEachEntry(folder, [&](const char* entry) {
        if (!isPrivateName(entry))
            return;
        const FileDescriptor left = openAbandonedFolder(folder, entry, privateMode);
        if (!left)
            return;
        QList<QByteArray> names;
        forEachEntry(left.get(), [&names](const char* name) { names.append(name); });
        bool emptied = true;
        for (const QByteArray& name : qAsConst(names)) {
            const QByteArray back = moveBack(left.get(), name, folder);
            const QString reason = back.isEmpty() ? qt_error_string(errno) : QString();
            emptied = emptied && !back.isEmpty();
            putBack.push_back({QByteArray(entry) + '/' + name, back, reason});
        }
        if (emptied)
            removeHeldFolder(folder, entry, left.get());
    });
    return putBack;
}

} // namespace aux
