#pragma once

#include <QtGlobal>

#include <optional>
#include <tuple>

// Which folder a listing found, as far as the file system tells it.
struct FolderIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    // Nanoseconds since the epoch, where the file system keeps it.
    std::optional<qint64> born;
    // The inode number tells the folder from another one at its path: false
    // where the file system hands out numbers afresh
    // (aux::FileSystemTraits::keepsInodeNumbers).
    bool inodeTellsFolder = true;

    static constexpr auto fields = [](auto& s) { return std::tie(s.device, s.inode, s.born, s.inodeTellsFolder); };
};

// How the folder at a watched path stands to the one listed there before.
enum class FolderReturn {
    // The folder listed before, perhaps renamed away and back: its files
    // are the files known.
    Same,
    // The folder of a share mounted again: its files keep their inode
    // numbers under the new mount's device.
    Remounted,
    // Another folder: its files are new files, even those with a known
    // file's name, size, time and inode number.
    Other,
};

// `seenMissing` when a listing in between found nothing at the path: a
// folder made again may have been given the freed inode of the one that
// went, and only a birth time tells the two apart. Where inode numbers tell
// nothing, a folder is the one listed before while its path names a folder
// on the same mount, and one on another mount of such a file system is that
// folder remounted; a folder where numbers tell and one where they do not are
// two folders.
FolderReturn compareFolders(const FolderIdentity& before, const FolderIdentity& now, bool seenMissing);
