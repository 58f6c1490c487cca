#include "application/Batch/BatchJob.h"

#include "application/Basics/OpenToRead.h"
#include "application/Basics/Translate.h"
#include "application/Batch/JobRecipe.h"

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
    JobRecipe job(*this);
    if (!job.takeSource(aux::openToRead(m_source), m_source) ||
        !job.takePreset(aux::openToRead(m_presetPath), m_presetPath) || !job.stage(m_target))
        return;
    const JobRecipe::Outcome outcome = job.impose(stop);
    job.report(outcome);
    appendLog(banner(translate("Batch", "Imposition Log")));
    appendLog(outcome.child.output);
    job.finish(outcome);
}
