/*
 * Lists a hot folder's source folder in the steps helper and sets a watch on it as part of the
 * same step. handListing passes on the settings and the watch instance's descriptor, serve fills a
 * Listed from them, and listedOf puts the instance's own error into the result when there was no
 * descriptor to pass.
 */
#include "application/HotFolders/ListingStep.h"

#include "application/HotFolders/HotFolderMonitor.h"
#include "application/Steps/ServedStep.h"
#include "basics/FileSystemTraits.h"

ListFolder::Result ListFolder::serve(ServedStep<ListFolder>& step, const Request& request)
{
    Listed listed;
    // The callback fills the watch fields; if it is not called, they keep their defaults, with
    // watchSeesAll false.
    listed.listing = HotFolderMonitor::matchingFiles(request.folder, [&](int folder) {
        listed.watch = FolderWatch::watch(step.descriptor(), folder);
        listed.watchSeesAll = aux::fileSystemOf(folder).seesEveryChange;
    });
    return listed;
}

HandedStep<ListFolder> handListing(const HotFolder::Settings& settings, const FolderWatch::InstancePtr& instance,
                                   StepHandlers<ListFolder> handlers)
{
    return hand<ListFolder>({settings}, std::move(handlers), FolderWatch::descriptorOf(instance));
}

std::optional<Listed> listedOf(std::optional<Listed> result, const FolderWatch::InstancePtr& instance)
{
    if (!result)
        return std::nullopt;
    // Without an instance, the helper was handed none to watch through.
    if (FolderWatch::descriptorOf(instance) < 0)
        result->watch.error = FolderWatch::errorOf(instance);
    return result;
}
