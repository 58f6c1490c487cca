#pragma once

#include "application/Basics/OpenToRead.h"
#include "application/Basics/PathWalk.h"
#include "application/Batch/FileState.h"
#include "application/Batch/ImpositionProcess.h"
#include "application/Batch/StagedOutput.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class ImpositionJob;

// The steps every unattended job takes, in this order, each reaching the
// job's files only through what the steps before it hold: the source and the
// preset, opened once and held until the job ends; the target's folder and
// the job's folder beside it, held from the moment the target is looked at.
// The child reads the files held, the output is read through the job's
// folder, and nothing is reached by its path again, so whoever changes a name
// meanwhile decides nothing. A step that finds a reason not to go on fails
// the job with that reason as its one log line and returns false; the job
// then takes no further step. Runs on the job's worker.
class JobRecipe
{
public:
    explicit JobRecipe(ImpositionJob& job);

    // Takes the source as it was opened (aux::openToRead); `path` names it.
    bool takeSource(aux::OpenedFile source, const QString& path);
    // The source held; its problem says why there is none.
    const aux::OpenedFile& source() const { return m_source; }
    // The source as it was opened; nothing there when it was not.
    const FileState& sourceState() const { return m_sourceState; }

    // Takes the preset as it was opened; `path` names it.
    bool takePreset(aux::OpenedFile preset, const QString& path);

    // May pick another name in the target's folder, the walk of which it is
    // given before links at the name are followed, and the path that names
    // it; false when it failed the job.
    using TargetChoice = std::function<bool(aux::PathWalk& target, QString& path)>;
    // Makes the job's folder beside the target, refuses a target that is the
    // source itself, then heads the log with the job's files and sets the
    // status to processing.
    bool stage(const QString& target, const TargetChoice& choose = {});
    // Where the output goes, as the job holds it: the target's folder, open,
    // and the target's name in it. Only once stage has succeeded.
    const aux::WriteTarget& destination() const { return m_output->destination(); }

    struct Outcome
    {
        ImpositionProcessResult child;
        StagedOutput::Commit committed;
        // The output took the target's place.
        bool imposed = false;
        // The output as it took the target's place; nothing there when it did not.
        FileState written;
    };
    // True when the output, open at the descriptor, may take the target's place.
    using OutputCheck = std::function<bool(int output)>;
    // Runs the child on the files held; fails a source that changed while it
    // was read, and an output that the check refuses; then puts the output in
    // the target's place. Returns once that is done.
    Outcome impose(const std::atomic_bool* stop, const OutputCheck& whole = {});
    // The outcome in the log: the warnings, and where a failed job's output
    // went. The job's folder goes then, and destination() with it.
    void report(const Outcome& outcome);
    // The outcome in the status, once the job has nothing left to do: a job
    // shown as ended changes no file any more.
    void finish(const Outcome& outcome);

private:
    bool fail(const QString& message);
    // Why the output may not take the target's place; empty when it may, and
    // the output is then noted as written.
    QString outputProblem(Outcome& outcome, const OutputCheck& whole);

    ImpositionJob& m_job;
    aux::OpenedFile m_source;
    QString m_sourcePath;
    FileState m_sourceState;
    aux::OpenedFile m_preset;
    QString m_presetPath;
    QString m_targetPath;
    std::unique_ptr<StagedOutput> m_output;
};
