#include "application/Basics/SharedFolders.h"

#include <vector>

#include <pwd.h>

namespace aux {

bool othersMayWrite(const struct stat& folder, uid_t runner)
{
    return folder.st_uid != runner || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool mayFollowLink(const struct stat& folder, const struct stat& link, uid_t runner)
{
    return !othersMayWrite(folder, runner) || link.st_uid == runner || link.st_uid == 0;
}

bool mayReadFile(const struct stat& folder, const struct stat& file, uid_t runner)
{
    // A folder has a name in each of its subfolders too.
    return !S_ISREG(file.st_mode) || file.st_nlink <= 1 || !othersMayWrite(folder, runner);
}

QString userName(uid_t user)
{
    struct passwd entry = {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(user);
    return QString::number(user);
}

} // namespace aux
