#include "application/Basics/SharedFolders.h"

namespace aux {

bool othersMayWrite(const struct stat& folder, uid_t runner)
{
    return folder.st_uid != runner || (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool mayFollowLink(const struct stat& folder, const struct stat& link, uid_t runner)
{
    return !othersMayWrite(folder, runner) || link.st_uid == runner || link.st_uid == 0;
}

} // namespace aux
