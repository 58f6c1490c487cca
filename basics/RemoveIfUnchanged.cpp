#include "basics/RemoveIfUnchanged.h"

#include "basics/FileDescriptor.h"
#include "basics/FileSystemTraits.h"
#include "basics/FileWriters.h"
#include "basics/MoveWithoutReplacing.h"
#include "basics/NumberedName.h"
#include "basics/OwnFolder.h"
#include "basics/RandomName.h"

#include <cerrno>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace aux {

namespace {

constexpr mode_t privateMode = 0700;
const QByteArray privateName = QByteArrayLiteral(".folvane-removal");
const QByteArray privatePrefix = privateName + '-';
const OwnFolder::Kind privateFolder{privateName, privatePrefix, {}, privateMode};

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
Removal putBack(int folder, const QByteArray& name, const OwnFolder& claim, Removal removal)
{
    const QByteArray back = moveBack(claim.get(), name, folder);
    if (back.isEmpty()) {
        const QString reason = qt_error_string(errno);
        return {Removal::Outcome::Failed, claim.name() + '/' + name, reason};
    }
    if (back != name)
        removal.putBackAs = back;
    return removal;
}

// What the name held when it was claimed: the version expected, and a file
// the version the descriptor held showed.
bool isExpected(const struct stat& claimed, const struct stat& expected, const std::optional<struct stat>& held,
                bool numbersTell)
{
    return isSameVersion(claimed, expected, numbersTell) &&
           (!held || !S_ISREG(claimed.st_mode) || isSameVersion(claimed, *held, numbersTell));
}

} // namespace

bool isSameVersion(const struct stat& first, const struct stat& second, bool numbersTell)
{
    return first.st_dev == second.st_dev && (first.st_mode & S_IFMT) == (second.st_mode & S_IFMT) &&
           (!numbersTell || first.st_ino == second.st_ino) && first.st_size == second.st_size &&
           first.st_mtim.tv_sec == second.st_mtim.tv_sec && first.st_mtim.tv_nsec == second.st_mtim.tv_nsec;
}

Removal removeIfUnchanged(int folder, const QByteArray& name, const struct stat& expected, FileDescriptor file)
{
    const bool numbersTell = fileSystemOf(folder).keepsInodeNumbers;
    // Asked before the name is taken, while the descriptor is open.
    std::optional<struct stat> held;
    if (struct stat status = {}; file && ::fstat(file.get(), &status) == 0)
        held = status;
    const bool stillWritten = file && writersOf(file.get()) == Writers::Some;
    file.reset();
    // A folder that only the program may enter, on the same file system.
    OwnFolder claim = OwnFolder::make(folder, privateFolder);
    if (!claim)
        return {Removal::Outcome::Failed, {}, qt_error_string(errno)};
    Removal removal;
    // Nothing has the name in the new folder: a plain rename replaces
    // nothing, and takes whatever the name holds at that moment.
    if (unlessBusy([&] { return ::renameat(folder, name.constData(), claim.get(), name.constData()); }) != 0) {
        const int error = errno;
        removal = error == ENOENT ? Removal{Removal::Outcome::Gone, {}, {}}
                                  : Removal{Removal::Outcome::Failed, {}, qt_error_string(error)};
    } else {
        // Nobody but the program reaches the name now: what it holds is what is removed.
        struct stat claimed = {};
        if (::fstatat(claim.get(), name.constData(), &claimed, AT_SYMLINK_NOFOLLOW) != 0)
            removal = {Removal::Outcome::Failed, {}, qt_error_string(errno)};
        else if (!isExpected(claimed, expected, held, numbersTell))
            removal = {Removal::Outcome::Changed, {}, {}};
        else if (stillWritten)
            removal = {Removal::Outcome::StillWritten, {}, {}};
        else if (unlessBusy([&] { return ::unlinkat(claim.get(), name.constData(), 0); }) == 0)
            removal = {Removal::Outcome::Removed, {}, {}};
        else
            removal = {Removal::Outcome::Failed, {}, qt_error_string(errno)};
        if (removal.outcome != Removal::Outcome::Removed)
            removal = putBack(folder, name, claim, removal);
    }
    // What could not be put back stays in it, and so does the folder.
    claim.remove();
    return removal;
}

std::vector<PutBack> putBackAbandonedRemovals(int folder)
{
    std::vector<PutBack> putBack;
    OwnFolder::takeAbandoned(folder, privateMode, isPrivateName, [&](OwnFolder& left) {
        bool emptied = true;
        for (const QByteArray& name : left.entries()) {
            const QByteArray back = moveBack(left.get(), name, folder);
            const QString reason = back.isEmpty() ? qt_error_string(errno) : QString();
            emptied = emptied && !back.isEmpty();
            putBack.push_back({left.name() + '/' + name, back, reason});
        }
        if (emptied)
            left.remove();
    });
    return putBack;
}

} // namespace aux
