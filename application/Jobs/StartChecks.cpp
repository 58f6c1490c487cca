#include "application/Jobs/StartChecks.h"

#include "application/Steps/StepHelper.h"
#include "application/Steps/StepServer.h"
#include "application/Steps/StepWire.h"
#include "basics/PathWalk.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

namespace {

const QByteArray checkKind = QByteArrayLiteral("check-paths");
// The report of the check being asked.
constexpr quint8 askingKind = 1;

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
    if (!found)
        return {PathProblem::Missing, {}, false};
    return {PathProblem::None, {}, S_ISDIR(found->st_mode)};
}

PathProblem::Kind check(const PathCheck& check, QString& reason)
{
    Found found = lookAt(check.path);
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

QDataStream& operator<<(QDataStream& stream, const PathCheck& check)
{
    return stream << qint32(check.need) << check.path;
}

QDataStream& operator>>(QDataStream& stream, PathCheck& check)
{
    qint32 need = 0;
    stream >> need >> check.path;
    check.need = PathCheck::Need(need);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const PathProblem& problem)
{
    return stream << qint32(problem.kind) << qint32(problem.check) << problem.reason;
}

QDataStream& operator>>(QDataStream& stream, PathProblem& problem)
{
    qint32 kind = 0;
    qint32 index = 0;
    stream >> kind >> index >> problem.reason;
    problem.kind = PathProblem::Kind(kind);
    problem.check = index;
    return stream;
}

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
    const auto asking = std::make_shared<Asking>();
    Step::Handlers handlers;
    handlers.report = [asking](quint8 kind, const QByteArray& payload) {
        qint32 check = 0;
        if (kind != askingKind || !unpack(payload, check))
            return;
        const std::lock_guard<std::mutex> hold(asking->lock);
        asking->check = check;
    };
    try {
        const StepPtr step = handStep(checkKind, packed(checks), std::move(handlers));
        if (step->await(limit) == Step::Wait::Ended) {
            PathProblem problem;
            if (const std::optional<QByteArray> result = step->result(); result && unpack(*result, problem))
                return problem;
        }
        step->release();
    } catch (const std::runtime_error& failure) {
        return {PathProblem::NotAnswering, 0, QString::fromLocal8Bit(failure.what())};
    }
    const std::lock_guard<std::mutex> hold(asking->lock);
    return {PathProblem::NotAnswering, asking->check, {}};
}

void registerStartChecks()
{
    registerStepKind(checkKind, [](StepContext& context) -> std::optional<QByteArray> {
        std::vector<PathCheck> checks;
        if (!unpack(context.request(), checks))
            return std::nullopt;
        return packed(checkPaths(checks, [&context](int check) { context.report(askingKind, packed(qint32(check))); }));
    });
}
