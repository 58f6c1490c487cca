#pragma once

#include "application/HotFolders/HotFolder.h"
#include "application/Steps/Step.h"

// Puts back into the folder's source folder, reached as its jobs reach it,
// the sources that programs killed while they removed them left hidden there
// (aux::putBackAbandonedRemovals), with a log line for each. Call it on a
// thread that may wait on the folder.
void putBackAbandonedSources(const HotFolder::Settings& folder);

// Hands the steps helper the sweep of what the jobs of a killed program left
// in the folder's source and target folders: the sources it was removing come
// back, what it was writing goes. Throws std::runtime_error when no helper
// can be had.
StepPtr handSweep(const HotFolder::Settings& folder);

// Makes the sweeps steps of the helper.
void registerSweepStep();
