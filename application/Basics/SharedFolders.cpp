#include "application/Basics/SharedFolders.h"

#include <cstdint>
#include <vector>

#include <linux/magic.h>
#include <pwd.h>
#include <sys/vfs.h>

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

// The file systems whose entries all show the owner their mount gives them.
bool recordsOwners(int folder)
{
    constexpr uint32_t ntfs = 0x5346544e;
    constexpr uint32_t ntfs3 = 0x7366746e;
    struct statfs system = {};
    if (::fstatfs(folder, &system) != 0)
        return false;
    switch (static_cast<uint32_t>(system.f_type)) {
    case FUSE_SUPER_MAGIC:
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case ntfs:
    case ntfs3:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

} // namespace

QString linkRefusal(int folder, const struct stat& folderStatus, const struct stat& link, uid_t runner)
{
    if (!othersMayWrite(folderStatus, runner))
        return QString();
    if (link.st_uid != runner && link.st_uid != 0)
        return QStringLiteral("of user %1").arg(userName(link.st_uid));
    if (!recordsOwners(folder))
        return QStringLiteral("on a file system that records no owners");
    return QString();
}

bool mayReadFile(const struct stat& folder, const struct stat& file, uid_t runner)
{
    // A folder has a name in each of its subfolders too.
    return !S_ISREG(file.st_mode) || file.st_nlink <= 1 || !othersMayWrite(folder, runner);
}

} // namespace aux
