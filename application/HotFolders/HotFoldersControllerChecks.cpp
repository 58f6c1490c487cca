// Checking the folders before they are monitored.
#include "application/HotFolders/HotFoldersController.h"

#include "application/Jobs/StartChecks.h"
#include "basics/Translate.h"

#include <optional>

namespace {

// What a check of a folder's is for.
enum class Role { Source, Target, Preset };

// The checks of the enabled folders in list order, up to the first problem
// that needs no file system: that folder's checks before it come first.
struct FolderChecks
{
    // Runs parallel to `of`: the two vectors grow together in add, and an index into one is valid
    // for the other.
    std::vector<PathCheck> checks;
    // For each check, its folder and role.
    std::vector<std::pair<size_t, Role>> of;
    // The folder whose setting is missing, and what it says.
    std::optional<std::pair<size_t, QString>> unset;

    void add(size_t folder, Role role, PathCheck::Need need, const QString& path)
    {
        checks.push_back({need, path});
        of.emplace_back(folder, role);
    }
};

// Folder indexes count the disabled folders too, so they fit the vector passed in. The break at a
// missing setting leaves out that folder's later checks and all folders behind it.
FolderChecks checksOf(const std::vector<HotFolder::Settings>& folders)
{
    FolderChecks checks;
    for (size_t i = 0; i < folders.size(); ++i) {
        const HotFolder::Settings& folder = folders[i];
        if (!folder.enabled)
            continue;
        if (folder.sourceFolder.isEmpty()) {
            checks.unset.emplace(i, translate("Hot Folders", "source folder is empty"));
            break;
        }
        // For each folder the order is source, target, preset, which settles which problem is
        // named first when several exist.
        checks.add(i, Role::Source, PathCheck::Folder, folder.sourceFolder);
        checks.add(i, Role::Target, PathCheck::FolderMade, folder.targetFolder);
        if (folder.preset.isEmpty()) {
            // The source and target checks of this folder are already in the list, so a problem
            // with either is told before the missing preset.
            checks.unset.emplace(i, translate("Hot Folders", "preset is not selected"));
            break;
        }
        checks.add(i, Role::Preset, PathCheck::Exists, folder.preset);
    }
    return checks;
}

QString sourceProblem(const QString& path, const PathProblem& problem)
{
    switch (problem.kind) {
    case PathProblem::Refused:
        // Path and reason go in with one arg call, so a "%2" that is part of the path is not taken
        // for a placeholder.
        return translate("Hot Folders", "source folder '%1' is not used: %2").arg(path, problem.reason);
    case PathProblem::NotFolder:
        return translate("Hot Folders", "source folder '%1' is not a folder").arg(path);
    // Any other kind of problem is told as a missing folder.
    default:
        return translate("Hot Folders", "source folder '%1' does not exist").arg(path);
    }
}

QString targetProblem(const QString& path, const PathProblem& problem)
{
    switch (problem.kind) {
    case PathProblem::Refused:
        return translate("Hot Folders", "output folder '%1' is not used: %2").arg(path, problem.reason);
    case PathProblem::CannotMake:
        return translate("Hot Folders", "unable to create output folder '%1'").arg(path);
    default:
        return translate("Hot Folders", "output folder '%1' does not exist").arg(path);
    }
}

QString presetProblem(const QString& path, const PathProblem& problem)
{
    if (problem.kind == PathProblem::Refused)
        return translate("Hot Folders", "preset '%1' is not used: %2").arg(path, problem.reason);
    return translate("Hot Folders", "preset '%1' is not found").arg(path);
}

// "Error in '<name>': ..." for the first problem; empty when there is none.
QString problemText(const std::vector<HotFolder::Settings>& folders, const FolderChecks& checks,
                    const PathProblem& problem)
{
    // The missing setting counts only when every path check passed, because the checks gathered
    // all come before it in list order.
    if (!problem) {
        if (!checks.unset)
            return QString();
        return HotFoldersController::validationError(folders[checks.unset->first], checks.unset->second);
    }
    // Leads from the failed check back to its folder. With folder 0 enabled, folder 1 disabled and
    // folder 2 enabled, checks 0 to 2 belong to folder 0 and check 3 has the entry {2, Source}.
    const auto [folder, role] = checks.of[size_t(problem.check)];
    const QString& path = checks.checks[size_t(problem.check)].path;
    QString text;
    // Tested before the role, since a path that does not answer is told in the same words for a
    // source, a target or a preset.
    if (problem.kind == PathProblem::NotAnswering)
        text = problem.reason.isEmpty() ? translate("Hot Folders", "'%1' does not answer").arg(path) : problem.reason;
    else if (role == Role::Source)
        text = sourceProblem(path, problem);
    else if (role == Role::Target)
        text = targetProblem(path, problem);
    else
        text = presetProblem(path, problem);
    return HotFoldersController::validationError(folders[folder], text);
}

} // namespace

// Sets no time limit of its own, unlike foldersProblem. Settings that are not enabled yield
// neither a path check nor a missing setting.
QString HotFoldersController::validate(const HotFolder::Settings& settings)
{
    const std::vector<HotFolder::Settings> folders{settings};
    const FolderChecks checks = checksOf(folders);
    return problemText(folders, checks, checkPaths(checks.checks));
}

QString HotFoldersController::foldersProblem() const
{
    // Copied whole, disabled folders included, so that the indexes in the checks fit this vector.
    std::vector<HotFolder::Settings> folders;
    for (const auto& folder : m_folders)
        folders.push_back(folder->settings());
    const FolderChecks checks = checksOf(folders);
    // A folder on a share that does not answer holds its check for ever.
    return problemText(folders, checks, checkPathsWithin(checks.checks, m_timing.notAnswering));
}

QString HotFoldersController::validationError(const HotFolder::Settings& settings, const QString& problem)
{
    return translate("Hot Folders", "Error in '%1': %2").arg(settings.name, problem);
}
