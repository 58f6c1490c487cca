#pragma once

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/FolderWatch.h"
#include "application/HotFolders/HotFolder.h"
#include "application/Steps/Step.h"

#include <optional>

// What a listing of a hot folder's source folder found, with the watch it made
// of the folder listed.
struct Listed
{
    FolderListing listing;
    FolderWatch::Added watch;
    // Its file system tells the watch of every change made to it.
    bool watchSeesAll = false;
};

// Hands the steps helper a listing of the folder's source folder
// (HotFolderMonitor::matchingFiles), which watches the folder listed through
// the instance. Throws std::runtime_error when no helper can be had.
StepPtr handListing(const HotFolder::Settings& settings, const FolderWatch::InstancePtr& instance,
                    Step::Handlers handlers);
// What the listing step found; nothing when it has no result.
std::optional<Listed> listedOf(const std::optional<QByteArray>& result, const FolderWatch::InstancePtr& instance);

// Makes listings steps of the helper.
void registerListingStep();
