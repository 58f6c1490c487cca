#pragma once

class QString;

namespace folvane::test {

// Keeps the mounts this process and its children make out of every other
// process's view and ends them with the process, where it can: a process
// that already runs threads cannot enter a namespace of its own, and its
// mounts are then seen by all until they are unmounted.
void enterOwnMountNamespace();

// Whether a file system in user space is mounted at the folder, read from
// the kernel's table, which asks no file system.
bool isFuseMountPoint(const QString& folder);

} // namespace folvane::test
