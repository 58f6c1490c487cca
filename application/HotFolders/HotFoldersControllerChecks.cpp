// Checking a folder before it is monitored.
#include "application/HotFolders/HotFoldersController.h"

#include "application/Basics/PathWalk.h"
#include "application/Basics/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/stat.h>

namespace {

// What is at a folder's path, reached as the jobs reach it.
struct FolderAt
{
    aux::FileProblem problem;
    QString reason;
    std::optional<struct stat> found;

    bool isFolder() const { return found && S_ISDIR(found->st_mode); }
};

FolderAt folderAt(const QString& path)
{
    aux::PathWalk walk(QFile::encodeName(path));
    std::optional<struct stat> found;
    walk.followLinks(found);
    return {walk.problem(), walk.reason(), found};
}

// Why monitoring of the folder cannot start; empty when it can.
QString folderProblem(const HotFolder::Settings& settings, const std::function<void(const QString& path)>& asking)
{
    if (settings.sourceFolder.isEmpty())
        return translate("Hot Folders", "source folder is empty");
    asking(settings.sourceFolder);
    const FolderAt source = folderAt(settings.sourceFolder);
    if (source.problem == aux::FileProblem::Refused)
        return translate("Hot Folders", "source folder '%1' is not used: %2").arg(settings.sourceFolder, source.reason);
    if (!source.found)
        return translate("Hot Folders", "source folder '%1' does not exist").arg(settings.sourceFolder);
    if (!source.isFolder())
        return translate("Hot Folders", "source folder '%1' is not a folder").arg(settings.sourceFolder);
    asking(settings.targetFolder);
    FolderAt target = folderAt(settings.targetFolder);
    if (target.problem == aux::FileProblem::Refused)
        return translate("Hot Folders", "output folder '%1' is not used: %2").arg(settings.targetFolder, target.reason);
    if (settings.targetFolder.isEmpty() || !target.found) {
        if (!QDir().mkpath(settings.targetFolder))
            return translate("Hot Folders", "unable to create output folder '%1'").arg(settings.targetFolder);
        target = folderAt(settings.targetFolder);
    }
    if (!target.isFolder())
        return translate("Hot Folders", "output folder '%1' does not exist").arg(settings.targetFolder);
    if (settings.preset.isEmpty())
        return translate("Hot Folders", "preset is not selected");
    asking(settings.preset);
    if (!QFileInfo::exists(settings.preset))
        return translate("Hot Folders", "preset '%1' is not found").arg(settings.preset);
    return QString();
}

} // namespace

QString HotFoldersController::validate(const HotFolder::Settings& settings,
                                       const std::function<void(const QString& path)>& asking)
{
    if (!settings.enabled)
        return QString();
    const QString problem = folderProblem(
        settings, asking ? asking : [](const QString&) {});
    if (problem.isEmpty())
        return QString();
    return validationError(settings, problem);
}

QString HotFoldersController::validationError(const HotFolder::Settings& settings, const QString& problem)
{
    return translate("Hot Folders", "Error in '%1': %2").arg(settings.name, problem);
}
