#include "application/HotFolders/FolderIdentity.h"

FolderReturn compareFolders(const FolderIdentity& before, const FolderIdentity& now, bool seenMissing)
{
    const bool bothBorn = before.born && now.born;
    const bool numbersTell = before.inodeTellsFolder && now.inodeTellsFolder;
    if ((numbersTell && before.inode != now.inode) || (bothBorn && *before.born != *now.born))
        return FolderReturn::Other;
    // Each mount of a share has a device number of its own.
    if (before.device != now.device)
        return FolderReturn::Remounted;
    if (seenMissing && !bothBorn)
        return FolderReturn::Other;
    return FolderReturn::Same;
}
