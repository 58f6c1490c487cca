/*
 * Carries one job through the checks on its source, preset and target, the child's run, the
 * exchange of the output for the target, and the report. takeSource, takePreset and stage fill the
 * members that impose works on; impose gathers what happened in an Outcome, which report and
 * finish only read. m_output exists from stage until report resets it, so impose and report need a
 * stage that succeeded. A failing step logs through fail, whose false lets the caller stop.
 */
#include "application/Batch/JobRecipe.h"

#include "application/Basics/RepairedSource.h"
#include "application/Basics/Translate.h"
#include "application/Batch/ImpositionJob.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// The file as it is now; nothing there when it cannot be looked at.
FileState stateOf(int descriptor)
{
    // Asks the open descriptor, not a path, so a rename or a new file under the old name doesn't
    // change which file is examined.
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 ? FileState::of(status) : FileState();
}

} // namespace

JobRecipe::JobRecipe(ImpositionJob& job)
    : m_job(job)
{
}

bool JobRecipe::takeSource(aux::OpenedFile source, const QString& path)
{
    m_source = std::move(source);
    m_sourcePath = path;
    switch (m_source.problem) {
    case aux::OpenedFile::Problem::None:
        // Uses the status taken at opening rather than a fresh one, so outputProblem also notices
        // a change made between the opening and this call.
        m_sourceState = FileState::of(m_source.status);
        return true;
    case aux::OpenedFile::Problem::Missing:
        return fail(translate("Batch", "Source file does not exist"));
    // Its child would wait on a FIFO, or read a device for ever.
    case aux::OpenedFile::Problem::NotRegularFile:
        return fail(translate("Batch", "Source file is not a regular file"));
    case aux::OpenedFile::Problem::ForeignLink:
    case aux::OpenedFile::Problem::Unreachable:
        break;
    }
    return fail(translate("Batch", "Source file can't be read: %1").arg(m_source.reason));
}

bool JobRecipe::takePreset(aux::OpenedFile preset, const QString& path)
{
    m_preset = std::move(preset);
    m_presetPath = path;
    switch (m_preset.problem) {
    case aux::OpenedFile::Problem::None:
        return true;
    case aux::OpenedFile::Problem::Missing:
        return fail(translate("Batch", "Preset file does not exist"));
    case aux::OpenedFile::Problem::NotRegularFile:
        return fail(translate("Batch", "Preset file is not a regular file"));
    case aux::OpenedFile::Problem::ForeignLink:
    case aux::OpenedFile::Problem::Unreachable:
        break;
    }
    return fail(translate("Batch", "Preset file can't be read: %1").arg(m_preset.reason));
}

bool JobRecipe::stage(const QString& target, const TargetChoice& choose)
{
    if (target.isEmpty())
        return fail(translate("Batch", "Target file is not configured"));
    m_targetPath = target;
    aux::PathWalk walk(QFile::encodeName(target));
    // Runs before the walk is moved into the staged output, as it may still pick another name.
    // When it returns false it has already failed the job, so fail isn't called here.
    if (choose && !choose(walk, m_targetPath))
        return false;
    m_output = std::make_unique<StagedOutput>(std::move(walk));
    if (!m_output->problem().isEmpty())
        return fail(m_output->problem());
    // The imposed file would take the source's place, through a link or a
    // second name of the file as well; no child is started.
    const std::optional<struct stat>& existing = m_output->destination().existing();
    if (existing && aux::isSameInode(*existing, m_source.status))
        return fail(translate("Batch", "Target file is the same as the source file"));

    m_job.appendLog(translate("Batch", "Source file: %1").arg(m_sourcePath));
    m_job.appendLog(translate("Batch", "Target file: %1").arg(m_targetPath));
    m_job.appendLog(translate("Batch", "Preset file: %1").arg(m_presetPath));
    m_job.appendLog(ImpositionJob::blankLines);
    m_job.setStatus(ImpositionJob::Processing);
    return true;
}

JobRecipe::Outcome JobRecipe::impose(const std::atomic_bool* stop, const OutputCheck& whole)
{
    Outcome outcome;
    outcome.child = runImpositionSubprocess({m_sourcePath, m_source.descriptor.get()},
                                            {m_presetPath, m_preset.descriptor.get()}, m_output->place(), stop);
    // An empty problem isn't yet success: outputProblem also returns one for a failed child, hence
    // the test of child.ok beside it. commit then replaces the whole committed value, so its own
    // problem decides imposed below.
    outcome.committed.problem = outputProblem(outcome, whole);
    if (outcome.child.ok && outcome.committed.problem.isEmpty())
        outcome.committed = m_output->commit();
    outcome.imposed = outcome.child.ok && outcome.committed.problem.isEmpty();
    // outputProblem notes the output's state before commit runs; if commit then fails, that note
    // has to go.
    if (!outcome.imposed)
        outcome.written = FileState();
    return outcome;
}

QString JobRecipe::outputProblem(Outcome& outcome, const OutputCheck& whole)
{
    // Nothing in a folder that someone put in its place is read.
    if (const QString replaced = m_output->replacedProblem(); !replaced.isEmpty())
        return replaced;
    // What was read may be neither the old nor the new content.
    if (stateOf(m_source.descriptor.get()) != m_sourceState)
        return translate("Batch", "Source file changed during the imposition");
    // The child's own errors tell why it failed, so no second problem is added. The source is
    // checked before this, so its change is reported even when the child failed.
    if (!outcome.child.ok)
        return QString();
    const aux::FileDescriptor output = m_output->openOutput();
    if (!output || (whole && !whole(output.get())))
        return translate("Batch", "Target file is missing, empty or cannot be opened");
    outcome.written = stateOf(output.get());
    return QString();
}

void JobRecipe::report(const Outcome& outcome)
{
    m_job.appendWarnings(translate("Batch", "WARNING!"),
                         {outcome.child.errors, outcome.committed.problem, outcome.committed.warning,
                          outcome.child.sourceRepaired ? repairedSourceWarning : QString()});
    // Must come before the reset, which removes the folder and any output still in it.
    if (!outcome.imposed)
        m_job.keepFailedOutput(*m_output);
    m_output.reset();
}

void JobRecipe::finish(const Outcome& outcome)
{
    m_job.setStatus(outcome.imposed ? ImpositionJob::Done : ImpositionJob::Failed);
}

bool JobRecipe::fail(const QString& message)
{
    m_job.fail(message);
    return false;
}
