#pragma once

#include "basics/RunOutcome.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <tuple>

// The outcome of one imposition run in a child process.
struct ImpositionProcessResult
{
    // What the run came to, as the child told it through the descriptor it
    // was handed for it (runOutcomeVariable); failed, or cancelled once the
    // runner stopped it, when the runner ended it or it told nothing.
    RunOutcome outcome;
    // Why the runner itself failed or ended the run, as its process went
    // ("Imposition process crashed"); empty when the child's outcome tells.
    QString processFailure;
    // Everything the child printed, standard output and error as read; empty
    // when the process itself failed. Shown, never read for the outcome.
    QString output;

    // The child said it was done and ended with exit code 0: the target was written.
    bool ok() const { return outcome.state == RunOutcome::State::Done; }
    // What the job's log shows as the run's errors; empty when ok.
    QString errors() const;

    static constexpr auto fields = [](auto& s) { return std::tie(s.outcome, s.processFailure, s.output); };
};

// Where the child writes its output: a file name in a folder held open. The
// child works in that folder, reached through the descriptor, so that nothing
// done to the folder's path while it runs sends the output elsewhere; its own
// log file goes there too.
struct OutputPlace
{
    int folder = -1;
    QString name;
};

// A file the child reads: named by its path, read through the descriptor, a
// file open for reading that the child inherits, so that nothing done to the
// path meanwhile changes what it reads. Without a descriptor the child opens
// the path itself.
struct ChildInput
{
    QString path;
    int descriptor = -1;
};

// How long a child may run: 30 minutes, unless a test has set another limit.
std::chrono::milliseconds impositionTimeLimit();
// A limit of zero restores the 30 minutes. Set it before any child starts.
void setImpositionTimeLimit(std::chrono::milliseconds limit);

// The program a job's child runs (programPath), and how long it may run: as
// the program that hands a job to the steps helper has them.
struct ChildProgram
{
    QString path;
    std::chrono::milliseconds timeLimit{0};

    static constexpr auto fields = [](auto& s) { return std::tie(s.path, s.timeLimit); };

    static ChildProgram current();
};

// The name of the child's log file in the folder of its output.
inline const QString childLogName = QStringLiteral("imposition.log");

// Imposes the source with the preset into the output place through the
// command-line imposition of the program, run as a child process. Blocks the
// calling thread until the child has ended, so never call it on the interface
// thread. The child ends with the thread that started it, whatever ends that.
// A child that runs past the time limit is ended, and the run fails saying so.
// A child still running when `stop` is set is asked to cancel (SIGTERM), which
// it hears even while it saves its output and leaves nothing of it, and is
// ended when it has not within a few seconds; the run is cancelled.
// `waitsOnFiles` is told, as the child is looked at, whether it waits for a
// file system's answer, as it does on a share that stopped answering. Throws
// nothing.
ImpositionProcessResult runImpositionSubprocess(const ChildInput& source, const ChildInput& preset,
                                                const OutputPlace& output, const std::atomic_bool* stop = nullptr,
                                                const ChildProgram& program = ChildProgram::current(),
                                                const std::function<void(bool)>& waitsOnFiles = {});

// The run of a job stopped before its child started, or while it ran.
ImpositionProcessResult stoppedImposition(const QString& output = {});
