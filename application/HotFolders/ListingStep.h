#pragma once

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/FolderWatch.h"
#include "application/HotFolders/HotFolder.h"
#include "application/Steps/HandedStep.h"

#include <optional>
#include <tuple>

// What a listing of a hot folder's source folder found, with the watch it made
// of the folder listed.
struct Listed
{
    FolderListing listing;
    FolderWatch::Added watch;
    // Its file system tells the watch of every change made to it.
    bool watchSeesAll = false;

    static constexpr auto fields = [](auto& s) {
        return std::tie(s.listing, s.watch.watch, s.watch.error, s.watchSeesAll);
    };
};

// A listing of a hot folder's source folder as a step of the helper
// (HotFolderMonitor::matchingFiles), which watches the folder listed through
// the watch instance handed with it.
struct ListFolder
{
    static constexpr std::string_view name = "hot-folder-list";
    struct Request
    {
        HotFolder::Settings folder;

        static constexpr auto fields = [](auto& s) { return std::tie(s.folder); };
    };
    using Report = NoData;
    using Result = Listed;
    static Result serve(ServedStep<ListFolder>& step, const Request& request);
};

// Hands the steps helper a listing of the folder's source folder, watched
// through the instance. Throws std::runtime_error when no helper can be had.
HandedStep<ListFolder> handListing(const HotFolder::Settings& settings, const FolderWatch::InstancePtr& instance,
                                   StepHandlers<ListFolder> handlers);
// What the listing step found; nothing when it has no result.
std::optional<Listed> listedOf(std::optional<Listed> result, const FolderWatch::InstancePtr& instance);
