/*
 * Builds the snapshots by which a file's change is noticed, and compares them field by field; a
 * descriptor that fstat refuses yields the default state, so two such states are equal.
 */
#include "basics/FileState.h"

#include <sys/stat.h>

FileState FileState::of(const struct stat& status, bool inodeTellsFile)
{
    FileState state;
    state.exists = true;
    state.size = status.st_size;
    // Widened before multiplying so that the product is computed in 64 bits: 2 s and 5 ns give
    // 2000000005.
    state.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    state.device = status.st_dev;
    state.inode = status.st_ino;
    state.regular = S_ISREG(status.st_mode);
    state.inodeTellsFile = inodeTellsFile;
    return state;
}

FileState FileState::ofDescriptor(int descriptor)
{
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 ? of(status) : FileState();
}

bool FileState::operator==(const FileState& other) const
{
    const bool sameInode = inode == other.inode || !inodeTellsFile || !other.inodeTellsFile;
    return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs && device == other.device &&
           sameInode && regular == other.regular;
}
