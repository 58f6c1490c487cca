#include "application/HotFolders/AbandonedSources.h"

#include "application/Jobs/StagedOutput.h"
#include "application/Steps/ServedStep.h"
#include "basics/PathWalk.h"
#include "basics/RemoveIfUnchanged.h"
#include "toolbox/logger/log.h"

#include <QFile>

namespace {

// Puts back into the folder's source folder, reached as its jobs reach it,
// the sources that programs killed while they removed them left hidden there
// (aux::putBackAbandonedRemovals), with a log line for each.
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

} // namespace

SweepHotFolder::Result SweepHotFolder::serve(ServedStep<SweepHotFolder>&, const Request& request)
{
    putBackAbandonedSources(request.folder);
    StagedOutput::removeAbandoned(request.folder.targetFolder);
    return {};
}
