#include "application/HotFolders/AbandonedSources.h"

#include "application/Jobs/StagedOutput.h"
#include "application/Steps/StepHelper.h"
#include "application/Steps/StepServer.h"
#include "application/Steps/StepWire.h"
#include "basics/PathWalk.h"
#include "basics/RemoveIfUnchanged.h"
#include "toolbox/logger/log.h"

#include <QFile>

namespace {

const QByteArray sweepKind = QByteArrayLiteral("hot-folder-sweep");

} // namespace

void putBackAbandonedSources(const HotFolder::Settings& folder)
{
    if (folder.sourceFolder.isEmpty())
        return;
    // The folder itself: its path ends with its own name ".".
    const aux::PathWalk walk(QFile::encodeName(folder.sourceFolder) + '/');
    if (walk.problem() != aux::FileProblem::None)
        return;
    for (const aux::PutBack& source : aux::putBackAbandonedRemovals(walk.folder())) {
        const QString left = walk.pathOf(source.left);
        if (source.as.isEmpty())
            toolbox::logger::warn() << "Hot folder '" << folder.name << "': " << left
                                    << ", left by a program that ended while it removed the source, cannot be put "
                                       "back: "
                                    << source.reason;
        else
            toolbox::logger::info() << "Hot folder '" << folder.name << "': " << left
                                    << ", left by a program that ended while it removed the source, is put back as "
                                    << walk.pathOf(source.as);
    }
}

StepPtr handSweep(const HotFolder::Settings& folder)
{
    return handStep(sweepKind, packed(folder));
}

void registerSweepStep()
{
    registerStepKind(sweepKind, [](StepContext& context) -> std::optional<QByteArray> {
        HotFolder::Settings folder;
        if (!unpack(context.request(), folder))
            return std::nullopt;
        putBackAbandonedSources(folder);
        StagedOutput::removeAbandoned(folder.targetFolder);
        return QByteArray();
    });
}
