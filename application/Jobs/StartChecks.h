#pragma once

#include "application/Steps/StepKind.h"

#include <QString>

#include <chrono>
#include <functional>
#include <tuple>
#include <vector>

// What a batch or a hot folder needs of a path before it starts, reached as
// its jobs reach it (aux::PathWalk).
struct PathCheck
{
    enum Need : qint32 {
        // Something to read is there: a preset.
        Exists,
        // A folder is there: a source folder.
        Folder,
        // A folder is there, made with its missing parents when nothing is: an
        // output folder.
        FolderMade,
    };

    Need need = Exists;
    QString path;

    static constexpr auto fields = [](auto& s) { return std::tie(s.need, s.path); };
};

// The first check that failed, and how.
struct PathProblem
{
    enum Kind : qint32 {
        None,
        // A link on the way may not be followed; `reason` says why.
        Refused,
        Missing,
        NotFolder,
        CannotMake,
        // The path's file system did not answer within the limit.
        NotAnswering,
    };

    Kind kind = None;
    // The check's place in the list.
    int check = -1;
    QString reason;

    explicit operator bool() const { return kind != None; }

    static constexpr auto fields = [](auto& s) { return std::tie(s.kind, s.check, s.reason); };
};

// The checks in order, on a thread that may wait on their file systems:
// `asking` is told each check's place before its path is looked at.
PathProblem checkPaths(const std::vector<PathCheck>& checks, const std::function<void(int check)>& asking = {});

// The same in the steps helper, for no longer than the limit: a check that
// has not answered by then is NotAnswering. What cannot reach the helper is
// NotAnswering too, with its reason.
PathProblem checkPathsWithin(const std::vector<PathCheck>& checks, std::chrono::milliseconds limit);

// The checks as a step of the helper, which tells the place of each check as
// it asks its path.
struct CheckPaths
{
    static constexpr std::string_view name = "check-paths";
    struct Request
    {
        std::vector<PathCheck> checks;

        static constexpr auto fields = [](auto& s) { return std::tie(s.checks); };
    };
    struct Report
    {
        qint32 asking = 0;

        static constexpr auto fields = [](auto& s) { return std::tie(s.asking); };
    };
    using Result = PathProblem;
    static Result serve(ServedStep<CheckPaths>& step, const Request& request);
};
