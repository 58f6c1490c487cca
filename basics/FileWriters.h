#pragma once

namespace aux {

// Whether anyone has a file open for writing.
enum class Writers {
    None,
    Some,
    // The system does not say: the file is another user's and the program may
    // not take leases, or its file system takes none.
    Unknown,
};

// Asks through a read lease on the descriptor, open for reading only, which
// the system grants only while nobody has the file open for writing; a lease
// granted is given back at once.
Writers writersOf(int descriptor);

} // namespace aux
