#pragma once

#include <chrono>

// The fixed times of hot-folder monitoring; tests give shorter ones.
struct MonitorTiming
{
    // Between two looks of the worker at the queue.
    std::chrono::milliseconds pause{std::chrono::seconds(1)};
    // How long a new file must stay the same before its job may run: the
    // watcher reports a file as soon as its copy begins.
    std::chrono::milliseconds settling{std::chrono::seconds(2)};
    // How long a file without the end of a PDF may stay the same before its
    // job gives up on it: a writer may pause, or not have begun, but not for
    // ever.
    std::chrono::milliseconds incompleteLimit{std::chrono::minutes(5)};
    // Between two listings of a watched folder besides those its watcher
    // asks for: the watcher reports neither a folder that comes back nor a
    // file rewritten in place.
    std::chrono::milliseconds folderLook{std::chrono::seconds(1)};
    // The same for a folder that is watched on a file system whose watcher
    // sees every change made there: nothing but a folder's path leading
    // elsewhere, or a share mounted over it, is missed between them.
    std::chrono::milliseconds watchedFolderLook{std::chrono::seconds(30)};
    // How long a listing of a folder may take before the folder is shown as
    // not answering: a dead share, or a link into one, holds it for ever.
    std::chrono::milliseconds notAnswering{std::chrono::seconds(3)};
};
