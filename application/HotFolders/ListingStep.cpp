#include "application/HotFolders/ListingStep.h"

#include "application/HotFolders/HotFolderMonitor.h"
#include "application/Steps/StepHelper.h"
#include "application/Steps/StepServer.h"
#include "application/Steps/StepWire.h"
#include "basics/FileSystemTraits.h"

namespace {

const QByteArray listingKind = QByteArrayLiteral("hot-folder-list");

std::optional<QByteArray> list(StepContext& context)
{
    HotFolder::Settings settings;
    if (!unpack(context.request(), settings))
        return std::nullopt;
    Listed listed;
    listed.listing = HotFolderMonitor::matchingFiles(settings, [&](int folder) {
        listed.watch = FolderWatch::watch(context.descriptor(), folder);
        listed.watchSeesAll = aux::fileSystemOf(folder).seesEveryChange;
    });
    return packed(listed.listing, qint32(listed.watch.watch), qint32(listed.watch.error), listed.watchSeesAll);
}

} // namespace

StepPtr handListing(const HotFolder::Settings& settings, const FolderWatch::InstancePtr& instance,
                    Step::Handlers handlers)
{
    return handStep(listingKind, packed(settings), std::move(handlers), FolderWatch::descriptorOf(instance));
}

std::optional<Listed> listedOf(const std::optional<QByteArray>& result, const FolderWatch::InstancePtr& instance)
{
    Listed listed;
    qint32 watch = -1;
    qint32 error = 0;
    if (!result || !unpack(*result, listed.listing, watch, error, listed.watchSeesAll))
        return std::nullopt;
    // Without an instance, the helper was handed none to watch through.
    listed.watch = {watch, FolderWatch::descriptorOf(instance) < 0 ? FolderWatch::errorOf(instance) : error};
    return listed;
}

void registerListingStep()
{
    registerStepKind(listingKind, list);
}
