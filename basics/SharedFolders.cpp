#include "basics/SharedFolders.h"

#include "basics/FileSystemTraits.h"

#include <vector>

#include <pwd.h>

namespace aux {

bool othersMayWrite(const struct stat& folder, uid_t runner)
{
    return folder.st_uid != runner || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

namespace {

// "nobody (65534)", or the number alone for a user the system does not name.
QString userName(uid_t user)
{
    struct passwd entry = {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(user);
    return QString::number(user);
}

} // namespace

QString linkRefusal(int folder, const struct stat& folderStatus, const struct stat& link, uid_t runner)
{
    if (!othersMayWrite(folderStatus, runner))
        return QString();
    if (link.st_uid != runner && link.st_uid != 0)
        return QStringLiteral("of user %1").arg(userName(link.st_uid));
    if (!fileSystemOf(folder).recordsOwners)
        return QStringLiteral("on a file system that records no owners");
    return QString();
}

bool mayReadFile(const struct stat& folder, const struct stat& file, uid_t runner)
{
    // A folder has a name in each of its subfolders too.
    return !S_ISREG(file.st_mode) || file.st_nlink <= 1 || !othersMayWrite(folder, runner);
}

} // namespace aux
