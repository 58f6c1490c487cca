/*
 * Gathers what a run reports in one process-wide record behind one lock, then encodes it for the
 * parent when the run ends. The keep, note and log functions may come in any order before that.
 * What is added once sendRunOutcome has encoded the record is not sent.
 */
#include "application/Shell/RunOutcomeRecord.h"

#include "basics/FileDescriptor.h"
#include "basics/InheritedFiles.h"
#include "basics/RunOutcome.h"
#include "toolbox/logger/log.h"

#include <mutex>

#include <unistd.h>

namespace {

struct Record
{
    std::mutex lock;
    RunOutcome outcome;
    bool cancelled = false;

    // Made at the first call, which C++ guards against threads that race to it.
    static Record& instance()
    {
        static Record record;
        return record;
    }
};

} // namespace

void logRunError(const QString& error)
{
    // Logged before the record is locked, so that a slow log holds up no other thread's report.
    toolbox::logger::error() << error;
    keepRunError(error);
}

void keepRunError(const QString& error)
{
    Record& record = Record::instance();
    const std::lock_guard<std::mutex> hold(record.lock);
    record.outcome.errors.append(error);
}

void logRunWarning(const QString& warning)
{
    toolbox::logger::warn() << warning;
    Record& record = Record::instance();
    const std::lock_guard<std::mutex> hold(record.lock);
    record.outcome.warnings.append(warning);
}

void noteSourceRepaired()
{
    Record& record = Record::instance();
    const std::lock_guard<std::mutex> hold(record.lock);
    record.outcome.sourceRepaired = true;
}

void noteRunCancelled()
{
    Record& record = Record::instance();
    const std::lock_guard<std::mutex> hold(record.lock);
    record.cancelled = true;
}

void sendRunOutcome(int exitCode)
{
    const int descriptor = takeOutcomeDescriptor();
    if (descriptor < 0)
        return;
    Record& record = Record::instance();
    QByteArray bytes;
    {
        // Held for the copy and the encoding only: the write below may wait for the parent.
        const std::lock_guard<std::mutex> hold(record.lock);
        // A copy, so the record itself never gets a state. A cancel outranks the exit code: a
        // cancelled run that ends with 0 is sent as Cancelled, not Done.
        RunOutcome outcome = record.outcome;
        if (record.cancelled)
            outcome.state = RunOutcome::State::Cancelled;
        else
            outcome.state = exitCode == 0 ? RunOutcome::State::Done : RunOutcome::State::Failed;
        bytes = encodedOutcome(outcome);
    }
    // A parent that is gone, or took what it would, has its answer.
    aux::writeAll(descriptor, bytes.constData(), std::size_t(bytes.size()));
    ::close(descriptor);
}
