#pragma once

#include "application/HotFolders/HotFolderJobSetup.h"
#include "application/HotFolders/MonitorTiming.h"
#include "application/Jobs/JobStepData.h"
#include "application/Steps/StepKind.h"
#include "basics/FileState.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <tuple>
#include <variant>

// A hot-folder job's steps as the steps helper runs them, on the files it
// holds for the job between them: the looks at its source, its run, and the
// end of what the helper holds of it.

// A look at the job's source, which tells whether the job may run.
struct LookAtSource
{
    static constexpr std::string_view name = "hot-folder-look";
    struct Request
    {
        // Tells the helper's record of the job's source from another job's.
        quint64 job = 0;
        QByteArray source;
        // The source as its folder's listing saw it.
        FileState listed;
        // UTC, when the job was made, and now.
        QDateTime made;
        QDateTime now;
        MonitorTiming timing;

        // Of the timing, what a look needs.
        static constexpr auto fields = [](auto& s) {
            return std::tie(s.job, s.source, s.listed, s.made, s.now, s.timing.settling, s.timing.incompleteLimit);
        };
    };
    // The log says what the source waits for.
    using Report = JobReports;
    struct Result
    {
        // Look again at a later pass; otherwise the job may run: it imposes
        // the source, or fails saying why.
        bool mayRun = false;

        static constexpr auto fields = [](auto& s) { return std::tie(s.mayRun); };
    };
    static Result serve(ServedStep<LookAtSource>& step, const Request& request);
};

// The job's run on the source as its last look opened it.
struct RunHotFolderJob
{
    static constexpr std::string_view name = "hot-folder-run";
    struct Request
    {
        quint64 job = 0;
        HotFolderJobSetup setup;
        ChildProgram child;

        static constexpr auto fields = [](auto& s) { return std::tie(s.job, s.setup, s.child); };
    };
    // What the job's folder hears of it (MonitorNotes), beside every job's reports.
    struct TargetRenamed
    {
        QString target;

        static constexpr auto fields = [](auto& s) { return std::tie(s.target); };
    };
    struct PendingOutput
    {
        bool inSourceFolder = false;
        QByteArray name;

        static constexpr auto fields = [](auto& s) { return std::tie(s.inSourceFolder, s.name); };
    };
    struct OutputDone
    {
        bool inSourceFolder = false;
        QByteArray name;
        FileState written;

        static constexpr auto fields = [](auto& s) { return std::tie(s.inSourceFolder, s.name, s.written); };
    };
    struct JobBegun
    {
        std::optional<FileState> seen;

        static constexpr auto fields = [](auto& s) { return std::tie(s.seen); };
    };
    struct SourcePutBack
    {
        QByteArray name;
        FileState state;

        static constexpr auto fields = [](auto& s) { return std::tie(s.name, s.state); };
    };
    using Report = std::variant<LogAppended, StatusSet, LogCleared, TargetRenamed, PendingOutput, OutputDone, JobBegun,
                                SourcePutBack>;
    using Result = ImpositionProcessResult;
    static Result serve(ServedStep<RunHotFolderJob>& step, const Request& request);
};

// The helper lets go of what it holds of a job's source.
struct ForgetSource
{
    static constexpr std::string_view name = "hot-folder-forget";
    struct Request
    {
        quint64 job = 0;

        static constexpr auto fields = [](auto& s) { return std::tie(s.job); };
    };
    using Report = NoData;
    using Result = NoData;
    static Result serve(ServedStep<ForgetSource>& step, const Request& request);
};
