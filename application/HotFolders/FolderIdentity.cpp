#include "application/HotFolders/FolderIdentity.h"

FolderReturn compareFolders(const FolderIdentity& before, const FolderIdentity& now, bool seenMissing)
{
    // A file system of another kind, such as the folder under a mount point
    // that went, holds another folder.
    if (before.inodeTellsFolder != now.inodeTellsFolder)
        return FolderReturn::Other;
    const bool bothBorn = before.born && now.born;
    if ((before.inodeTellsFolder && before.inode != now.inode) || (bothBorn && *before.born != *now.born))
        return FolderReturn::Other;
    // Each mount of a share has a device number of its own.
    if (before.device != now.device)
        return FolderReturn::Remounted;
    if (seenMissing && !bothBorn)
        return FolderReturn::Other;
    return FolderReturn::Same;
}
