/*
 * Checks a list of paths in order and stops at the first problem. checkPathsWithin hands the list
 * to the steps helper and waits up to the limit; there serve runs checkPaths and reports each
 * place before its path is touched. Those reports let the waiting side name the path that hangs.
 */
#include "application/Jobs/StartChecks.h"

#include "application/Steps/HandedStep.h"
#include "application/Steps/ServedStep.h"
#include "basics/PathWalk.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

struct Found
{
    PathProblem::Kind problem = PathProblem::None;
    QString reason;
    bool folder = false;
};

Found lookAt(const QString& path)
{
    // No path names no file, not the helper's working folder.
    if (path.isEmpty())
        return {PathProblem::Missing, {}, false};
    aux::PathWalk walk(QFile::encodeName(path));
    std::optional<struct stat> found;
    walk.followLinks(found);
    if (walk.problem() == aux::FileProblem::Refused)
        return {PathProblem::Refused, walk.reason(), false};
    // A walk that found nothing and was not refused counts as missing, whatever else stopped it.
    if (!found)
        return {PathProblem::Missing, {}, false};
    return {PathProblem::None, {}, S_ISDIR(found->st_mode)};
}

PathProblem::Kind check(const PathCheck& check, QString& reason)
{
    Found found = lookAt(check.path);
    // Only a missing path is made; a refused link stays refused. The second look judges the new
    // folder by the same walk as an existing one.
    if (found.problem == PathProblem::Missing && check.need == PathCheck::FolderMade) {
        if (!QDir().mkpath(check.path))
            return PathProblem::CannotMake;
        found = lookAt(check.path);
    }
    reason = found.reason;
    if (found.problem != PathProblem::None || check.need == PathCheck::Exists)
        return found.problem;
    return found.folder ? PathProblem::None : PathProblem::NotFolder;
}

} // namespace

PathProblem checkPaths(const std::vector<PathCheck>& checks, const std::function<void(int check)>& asking)
{
    for (int index = 0; index < int(checks.size()); ++index) {
        if (asking)
            asking(index);
        PathProblem problem;
        problem.kind = check(checks[size_t(index)], problem.reason);
        if (problem) {
            problem.check = index;
            return problem;
        }
    }
    return {};
}

PathProblem checkPathsWithin(const std::vector<PathCheck>& checks, std::chrono::milliseconds limit)
{
    struct Asking
    {
        std::mutex lock;
        int check = 0;
    };
    // The handler shares ownership, so a report that comes after this function returned still
    // finds the lock and the number.
    const auto asking = std::make_shared<Asking>();
    StepHandlers<CheckPaths> handlers;
    handlers.report = [asking](const CheckPaths::Report& report) {
        const std::lock_guard<std::mutex> hold(asking->lock);
        asking->check = report.asking;
    };
    try {
        const HandedStep<CheckPaths> step = hand<CheckPaths>({checks}, std::move(handlers));
        if (step->await(limit) == Step::Wait::Ended) {
            if (const std::optional<PathProblem> problem = step.result())
                return *problem;
        }
        // Reached at the limit, and also when the step ended without a result. If place 2 was the
        // last reported, the answer is NotAnswering with check 2 and no reason.
        step->release();
    } catch (const std::runtime_error& failure) {
        return {PathProblem::NotAnswering, 0, QString::fromLocal8Bit(failure.what())};
    }
    const std::lock_guard<std::mutex> hold(asking->lock);
    return {PathProblem::NotAnswering, asking->check, {}};
}

CheckPaths::Result CheckPaths::serve(ServedStep<CheckPaths>& step, const Request& request)
{
    return checkPaths(request.checks, [&step](int check) { step.report({qint32(check)}); });
}
