#include "application/HotFolders/FolderIdentity.h"

#include "application/Batch/StepWire.h"

FolderReturn compareFolders(const FolderIdentity& before, const FolderIdentity& now, bool seenMissing)
{
    const bool bothBorn = before.born && now.born;
    if (before.inode != now.inode || (bothBorn && *before.born != *now.born))
        return FolderReturn::Other;
    // Each mount of a share has a device number of its own.
    if (before.device != now.device)
        return FolderReturn::Remounted;
    if (seenMissing && !bothBorn)
        return FolderReturn::Other;
    return FolderReturn::Same;
}

QDataStream& operator<<(QDataStream& stream, const FolderIdentity& folder)
{
    return stream << folder.device << folder.inode << folder.born;
}

QDataStream& operator>>(QDataStream& stream, FolderIdentity& folder)
{
    return stream >> folder.device >> folder.inode >> folder.born;
}
