#pragma once

#include <QString>

namespace screenshots {

// A home folder such as a user has, /home/prepress, so that the paths the
// pictures show are the same on every machine and on every run. The folder
// lives in this process's own mount namespace (a user namespace makes that
// possible without privileges): an empty in-memory /home holding it and the
// real home folders, bound in where they were, so that the repository and the
// build stay reachable. Nothing of it reaches the machine's file system, and
// it goes with the process and its children.
//
// Call it first thing in main: a process cannot change its user namespace
// once it runs more than one thread. It points TMPDIR into the home's cache.
// Throws std::runtime_error when the system refuses the namespace.
void enterSampleHome();

// Points HOME and the XDG folders of configuration, data and cache at the
// sample home, where a user's are.
void useSampleHome();

QString sampleDocuments();

} // namespace screenshots
