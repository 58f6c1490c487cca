#pragma once

#include "application/HotFolders/HotFolder.h"
#include "application/Steps/HandedStep.h"

#include <tuple>

// The sweep of what the jobs of a killed program left in the folder's source
// and target folders, as a step of the helper: the sources it was removing
// come back, what it was writing goes.
struct SweepHotFolder
{
    static constexpr std::string_view name = "hot-folder-sweep";
    struct Request
    {
        HotFolder::Settings folder;

        static constexpr auto fields = [](auto& s) { return std::tie(s.folder); };
    };
    using Report = NoData;
    using Result = NoData;
    static Result serve(ServedStep<SweepHotFolder>& step, const Request& request);
};
