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
};

// The traits of the file system of the folder open at the descriptor;
// neither when it cannot be told.
FileSystemTraits fileSystemOf(int folder);

} // namespace aux
