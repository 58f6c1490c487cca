#include "application/Jobs/JobRecipe.h"

#include "application/Jobs/JobReport.h"
#include "application/Jobs/StagedOutput.h"
#include "application/Jobs/TargetNames.h"
#include "basics/NumberedName.h"
#include "basics/PathWalk.h"
#include "basics/RepairedSource.h"
#include "basics/Translate.h"

#include <QFile>

#include <functional>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Another file that takes each free name first only makes the job fail.
constexpr int mostNamesTaken = 100;

// A file, a folder or a link, even one that leads nowhere: writing through a
// dangling link would create a file elsewhere.
bool somethingAt(int folder, const QByteArray& name)
{
    struct stat status = {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// The first n for which nothing has the numbered form of the name; 0 when
// none is free.
int firstFreeNumber(int folder, const QByteArray& name)
{
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        if (!somethingAt(folder, aux::numberedName(name, n)))
            return n;
    }
    return 0;
}

QString noFreeName()
{
    return translate("Hot Folders", "Can't find a free target name");
}

} // namespace

QString JobRecipe::sourceTaken(const std::optional<FileState>&)
{
    return QString();
}

void JobRecipe::targetRenamed(const QString&, const QString&)
{
}

bool JobRecipe::isWhole(int)
{
    return true;
}

void JobRecipe::outputPending(int, const QByteArray&)
{
}

void JobRecipe::outputDone(int, const QByteArray&, const FileState&)
{
}

void JobRecipe::afterwards(const JobOutcome&, aux::OpenedFile&)
{
}

// The steps, each writing the job's status and log.
class JobSteps
{
public:
    JobSteps(JobReport& job, JobRecipe& recipe)
        : m_job(job)
        , m_recipe(recipe)
        , m_targetPath(recipe.target)
    {
    }

    bool takeSource();
    bool takePreset();
    bool stage();
    JobOutcome impose(const std::atomic_bool* stop);
    void finish(const JobOutcome& outcome);

    aux::OpenedFile& source() { return m_source; }

private:
    void report(const JobOutcome& outcome, const StagedOutput::Commit& committed);
    bool fail(const QString& message);
    bool takeInput(const aux::OpenedFile& file, aux::FileRole role);
    // Why the output may not take the target's place; empty when it may, and
    // the output is then noted as written.
    QString outputProblem(JobOutcome& outcome);
    StagedOutput::Commit commit();
    // The first free numbered form of the target's name in its folder, the
    // target renamed to it; false when there is none.
    bool takeFreeName(int folder);

    JobReport& m_job;
    JobRecipe& m_recipe;
    aux::OpenedFile m_source;
    FileState m_sourceState;
    aux::OpenedFile m_preset;
    QString m_presetPath;
    // The target as the job was given it, and as the job names it now.
    QByteArray m_givenName;
    QByteArray m_name;
    QString m_targetPath;
    std::unique_ptr<StagedOutput> m_output;
};

bool JobSteps::takeInput(const aux::OpenedFile& file, aux::FileRole role)
{
    return file || fail(aux::problemText(file.problem, file.reason, role, aux::ProblemReader::JobLog));
}

bool JobSteps::takeSource()
{
    m_source = m_recipe.openSource();
    const bool opened = takeInput(m_source, aux::FileRole::Source);
    if (opened)
        m_sourceState = FileState::of(m_source.status);
    const QString refusal = m_recipe.sourceTaken(opened ? std::optional<FileState>(m_sourceState) : std::nullopt);
    return opened && (refusal.isEmpty() || fail(refusal));
}

bool JobSteps::takePreset()
{
    m_preset = m_recipe.openPreset(m_presetPath);
    return takeInput(m_preset, aux::FileRole::Preset);
}

bool JobSteps::stage()
{
    if (m_targetPath.isEmpty())
        return fail(translate("Batch", "Target file is not configured"));
    aux::PathWalk walk(QFile::encodeName(m_targetPath));
    m_givenName = walk.name();
    m_name = walk.name();
    if (!m_recipe.overwrite && walk.problem() == aux::FileProblem::None && somethingAt(walk.folder(), m_name)) {
        if (!takeFreeName(walk.folder()))
            return fail(noFreeName());
        walk = walk.withName(m_name);
    }
    m_output = std::make_unique<StagedOutput>(std::move(walk));
    if (!m_output->problem().isEmpty())
        return fail(m_output->problem());
    // The imposed file would take the source's place, through a link or a
    // second name of the file as well; no child is started.
    const std::optional<struct stat>& existing = m_output->destination().existing();
    if (existing && aux::isSameInode(*existing, m_source.status)) {
        m_output->abandon();
        return fail(translate("Batch", "Target file is the same as the source file"));
    }

    m_job.appendLog(translate("Batch", "Source file: %1").arg(m_recipe.sourcePath));
    m_job.appendLog(translate("Batch", "Target file: %1").arg(m_targetPath));
    m_job.appendLog(translate("Batch", "Preset file: %1").arg(m_presetPath));
    m_job.appendLog(JobReport::blankLines);
    m_job.setStatus(JobReport::Processing);
    return true;
}

bool JobSteps::takeFreeName(int folder)
{
    const int n = firstFreeNumber(folder, m_givenName);
    if (n == 0)
        return false;
    const QString renamed = numberedPath(m_recipe.target, n);
    m_recipe.targetRenamed(m_targetPath, renamed);
    m_targetPath = renamed;
    m_name = aux::numberedName(m_givenName, n);
    return true;
}

JobOutcome JobSteps::impose(const std::atomic_bool* stop)
{
    JobOutcome outcome;
    const aux::WriteTarget& destination = m_output->destination();
    m_recipe.outputPending(destination.folder(), m_name);
    ChildGate* const gate = m_recipe.childGate;
    // A stop asked for while the job looked at its files starts no child.
    const bool stopped = (stop && *stop) || (gate && !gate->childMayStart());
    if (!stopped) {
        std::function<void(bool)> waitsOnFiles;
        if (gate)
            waitsOnFiles = [gate](bool waiting) { gate->childWaitsOnFiles(waiting); };
        outcome.child = runImpositionSubprocess({m_recipe.sourcePath, m_source.descriptor.get()},
                                                {m_presetPath, m_preset.descriptor.get()}, m_output->place(), stop,
                                                m_recipe.child, waitsOnFiles);
        if (gate)
            gate->childEnded();
    } else {
        outcome.child = stoppedImposition();
    }
    StagedOutput::Commit committed{outputProblem(outcome), {}};
    if (outcome.child.ok() && committed.problem.isEmpty())
        committed = commit();
    outcome.imposed = outcome.child.ok() && committed.problem.isEmpty();
    if (!outcome.imposed)
        outcome.written = FileState();
    m_recipe.outputDone(destination.folder(), m_name, outcome.written);
    report(outcome, committed);
    return outcome;
}

StagedOutput::Commit JobSteps::commit()
{
    if (m_recipe.overwrite)
        return m_output->commit();
    for (int taken = 0; taken < mostNamesTaken; ++taken) {
        const StagedOutput::Commit committed = m_output->commitWithoutReplacing(m_name);
        if (!committed.nameTaken)
            return committed;
        // Another file took the name since it was chosen.
        if (!takeFreeName(m_output->destination().folder()))
            break;
    }
    return {noFreeName(), {}};
}

QString JobSteps::outputProblem(JobOutcome& outcome)
{
    // Nothing in a folder that someone put in its place is read.
    if (const QString replaced = m_output->replacedProblem(); !replaced.isEmpty())
        return replaced;
    // What was read may be neither the old nor the new content.
    if (FileState::ofDescriptor(m_source.descriptor.get()) != m_sourceState)
        return translate("Batch", "Source file changed during the imposition");
    if (!outcome.child.ok())
        return QString();
    const aux::FileDescriptor output = m_output->openOutput();
    if (!output || !m_recipe.isWhole(output.get()))
        return translate("Batch", "Target file is missing, empty or cannot be opened");
    outcome.written = FileState::ofDescriptor(output.get());
    return QString();
}

void JobSteps::report(const JobOutcome& outcome, const StagedOutput::Commit& committed)
{
    m_job.appendWarnings(
        translate("Batch", "WARNING!"),
        QStringList{outcome.child.errors(), committed.problem, committed.warning,
                    outcome.child.outcome.sourceRepaired ? translate("Batch", repairedSourceWarning) : QString()} +
            outcome.child.outcome.warnings);
    if (!outcome.imposed)
        m_job.keepFailedOutput(*m_output);
    m_output.reset();
}

void JobSteps::finish(const JobOutcome& outcome)
{
    m_job.setStatus(outcome.imposed ? JobReport::Done : JobReport::Failed);
}

bool JobSteps::fail(const QString& message)
{
    m_job.fail(message);
    return false;
}

ImpositionProcessResult runJobRecipe(JobReport& job, JobRecipe& recipe, const std::atomic_bool* stop)
{
    job.clearLog();
    JobSteps steps(job, recipe);
    if (!steps.takeSource() || !steps.takePreset() || !steps.stage())
        return {};
    const JobOutcome outcome = steps.impose(stop);
    recipe.afterwards(outcome, steps.source());
    job.appendLog(JobReport::banner(recipe.outputTitle));
    job.appendLog(outcome.child.output);
    steps.finish(outcome);
    return outcome.child;
}
