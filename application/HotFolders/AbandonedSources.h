#pragma once

#include "application/HotFolders/HotFolder.h"

// Puts back into the folder's source folder, reached as its jobs reach it,
// the sources that programs killed while they removed them left hidden there
// (aux::putBackAbandonedRemovals), with a log line for each. Call it on a
// thread that may wait on the folder.
void putBackAbandonedSources(const HotFolder::Settings& folder);
