#pragma once

#include <QtGlobal>

#include <tuple>

struct stat;

// What tells whether a file changed: whether something is there, which file
// it is (its device and inode), its size and its modification time, as the
// status of a descriptor or of a listed entry tells them.
struct FileState
{
    bool exists = false;
    qint64 size = 0;
    // Nanoseconds since the epoch: a file written again within a second is
    // another version.
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    // A regular file, not a folder, FIFO, device or socket.
    bool regular = false;
    // The inode number tells the file from another one that took its name:
    // false where the file system hands out numbers afresh
    // (aux::FileSystemTraits::keepsInodeNumbers), where a file is the same
    // file while its name, size and time are.
    bool inodeTellsFile = true;

    static FileState of(const struct stat& status, bool inodeTellsFile = true);
    // The file open at the descriptor as it is now; nothing there when it
    // cannot be looked at.
    static FileState ofDescriptor(int descriptor);

    // The inode is compared only where both states' numbers tell the file.
    bool operator==(const FileState& other) const;
    bool operator!=(const FileState& other) const { return !(*this == other); }

    // As it is written (basics/DataStreams.h).
    static constexpr auto fields = [](auto& s) {
        return std::tie(s.exists, s.size, s.modifiedNs, s.device, s.inode, s.regular, s.inodeTellsFile);
    };
};
