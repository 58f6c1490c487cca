#include "basics/FileSystemTraits.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>

namespace aux {

namespace {

// The super block options of the folder's mount as /proc/self/mountinfo
// gives them, which asks no file system; empty when it cannot be told.
QList<QByteArray> mountOptionsOf(int folder)
{
    struct statx status = {};
    if (::statx(folder, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_MNT_ID, &status) != 0 ||
        (status.stx_mask & STATX_MNT_ID) == 0)
        return {};
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray id = QByteArray::number(quint64(status.stx_mnt_id));
    for (const QByteArray& line : table.readAll().split('\n')) {
        if (!line.startsWith(id + ' '))
            continue;
        // "<id> <parent> <device> <root> <point> <options> [<tags>...] - <type> <source> <super options>"
        const int separator = line.indexOf(" - ");
        const QList<QByteArray> fields = line.mid(separator + 3).split(' ');
        return separator < 0 || fields.size() < 3 ? QList<QByteArray>() : fields[2].split(',');
    }
    return {};
}

// An SMB client keeps the server's inode numbers only when mounted so.
bool keepsServerNumbers(int folder)
{
    return mountOptionsOf(folder).contains("serverino");
}

// Of the file systems in user space, ntfs-3g gives the volume's own numbers.
// Its mount looks like exfat-fuse's ("fuseblk", the device, no subtype), but
// only it answers for the attributes NTFS keeps.
bool isNtfs3g(int folder)
{
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(folder);
    char attributes[4];
    return ::getxattr(path.constData(), "system.ntfs_attrib", attributes, sizeof(attributes)) >= 0;
}

} // namespace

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
        return {true, true, true};
    case 0x4D44:     // FAT
    case 0x2011BAB0: // exFAT
        return {true, false, false};
    case 0x7366746E: // NTFS
        return {true, false, true};
    case 0x5346544E: // NTFS, the older driver
        return {false, false, true};
    case 0x65735546: // FUSE
        return {false, false, isNtfs3g(folder)};
    case 0x517B:     // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
        return {false, false, keepsServerNumbers(folder)};
    default:
        return {false, true, true};
    }
}

} // namespace aux
