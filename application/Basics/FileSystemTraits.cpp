#include "application/Basics/FileSystemTraits.h"

#include <cstdint>

#include <sys/vfs.h>

namespace aux {

FileSystemTraits fileSystemOf(int folder)
{
    struct statfs system = {};
    if (::fstatfs(folder, &system) != 0)
        return {};
    switch (static_cast<uint32_t>(system.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
    case 0x794C7630: // overlay
    case 0xF2F52010: // F2FS
    case 0x2FC12FC1: // ZFS
    case 0xCA451A4E: // bcachefs
    case 0x3153464A: // JFS
    case 0x52654973: // ReiserFS
    case 0x482B:     // HFS+
        return {true, true};
    case 0x4D44:     // FAT
    case 0x2011BAB0: // exFAT
    case 0x7366746E: // NTFS
        return {true, false};
    case 0x5346544E: // NTFS, the older driver
    case 0x65735546: // FUSE
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
        return {false, false};
    default:
        return {false, true};
    }
}

} // namespace aux
