#pragma once

namespace aux {

// What the program may take from the file system that holds a folder.
struct FileSystemTraits
{
    // Every change to it is made through this system, so that a watch hears
    // of each: a local disk. A network share or a file system in user space
    // may change without it.
    bool seesEveryChange = false;
    // Each entry names the user who made it. Drives and shares of other
    // systems, and file systems in user space, show every entry as the owner
    // their mount gives them.
    bool recordsOwners = false;
    // A file or folder keeps its inode number for as long as it is there, so
    // that the number tells it from another one that took its name. The FAT
    // and exFAT drivers, SMB mounts without the server's numbers and most file
    // systems in user space hand out a new number once the kernel forgot the
    // old one: there a file is told by its name, size and time alone.
    bool keepsInodeNumbers = false;
};

// The traits of the file system of the folder open at the descriptor; none
// when it cannot be told.
FileSystemTraits fileSystemOf(int folder);

} // namespace aux
