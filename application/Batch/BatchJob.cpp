#include "application/Batch/BatchJob.h"

#include "application/Basics/RepairedSource.h"
#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/Batch/ImpositionProcess.h"
#include "application/Batch/StagedOutput.h"

#include <QFileInfo>

BatchJob::BatchJob(const QString& source, const QString& target, const QString& presetPath)
    : m_source(source)
    , m_target(target)
    , m_presetPath(presetPath)
{
}

QString BatchJob::presetName() const
{
    return QFileInfo(m_presetPath).completeBaseName();
}

void BatchJob::run(const std::atomic_bool* stop)
{
    clearLog();
    if (!QFileInfo::exists(m_source))
        return fail(translate("Batch", "Source file does not exist"));
    if (!QFileInfo::exists(m_presetPath))
        return fail(translate("Batch", "Preset file does not exist"));
    if (m_target.isEmpty())
        return fail(translate("Batch", "Target file is not configured"));
    // The imposed file would take the source's place; no child is started.
    if (aux::isSameFile(m_source, m_target))
        return fail(translate("Batch", "Target file is the same as the source file"));

    StagedOutput output(m_target);
    if (!output.problem().isEmpty())
        return fail(output.problem());

    appendLog(translate("Batch", "Source file: %1").arg(m_source));
    appendLog(translate("Batch", "Target file: %1").arg(m_target));
    appendLog(translate("Batch", "Preset file: %1").arg(m_presetPath));
    appendLog(blankLines);
    setStatus(Processing);

    const ImpositionProcessResult result = runImpositionSubprocess(m_source, m_presetPath, output.place(), stop);
    const StagedOutput::Commit committed = result.ok ? output.commit() : StagedOutput::Commit();
    const bool imposed = result.ok && committed.problem.isEmpty();
    setStatus(imposed ? Done : Failed);
    appendWarnings(translate("Batch", "WARNING!"), {result.errors, committed.problem, committed.warning,
                                                    result.sourceRepaired ? repairedSourceWarning : QString()});
    if (!imposed)
        keepFailedOutput(output);
    appendLog(banner(translate("Batch", "Imposition Log")));
    appendLog(result.output);
}
