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
    };
    // The log says what the source waits for.
    using Report = JobReports;
    struct Result
    {
        // Look again at a later pass; otherwise the job may run: it imposes
        // the source, or fails saying why.
        bool mayRun = false;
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
    };
    // What the job's folder hears of it (MonitorNotes), beside every job's reports.
    struct TargetRenamed
    {
        QString target;
    };
    struct PendingOutput
    {
        bool inSourceFolder = false;
        QByteArray name;
    };
    struct OutputDone
    {
        bool inSourceFolder = false;
        QByteArray name;
        FileState written;
    };
    struct JobBegun
    {
        std::optional<FileState> seen;
    };
    struct SourcePutBack
    {
        QByteArray name;
        FileState state;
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
    };
    using Report = NoData;
    using Result = NoData;
    static Result serve(ServedStep<ForgetSource>& step, const Request& request);
};

QDataStream& operator<<(QDataStream& stream, const LookAtSource::Request& request);
QDataStream& operator>>(QDataStream& stream, LookAtSource::Request& request);
QDataStream& operator<<(QDataStream& stream, const LookAtSource::Result& result);
QDataStream& operator>>(QDataStream& stream, LookAtSource::Result& result);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::Request& request);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::Request& request);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::TargetRenamed& report);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::TargetRenamed& report);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::PendingOutput& report);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::PendingOutput& report);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::OutputDone& report);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::OutputDone& report);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::JobBegun& report);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::JobBegun& report);
QDataStream& operator<<(QDataStream& stream, const RunHotFolderJob::SourcePutBack& report);
QDataStream& operator>>(QDataStream& stream, RunHotFolderJob::SourcePutBack& report);
QDataStream& operator<<(QDataStream& stream, const ForgetSource::Request& request);
QDataStream& operator>>(QDataStream& stream, ForgetSource::Request& request);
