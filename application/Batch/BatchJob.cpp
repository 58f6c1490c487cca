/*
 * Carries a batch job across to the steps helper and runs it there. The job packs its paths and
 * the current child program into a request, the serving side turns that request into a recipe for
 * the shared job runner, and reports come back to the job through the handler given when it was
 * handed over.
 */
#include "application/Batch/BatchJob.h"

#include "application/Jobs/ForwardedJobReport.h"
#include "application/Jobs/JobRecipe.h"
#include "application/Steps/ServedStep.h"
#include "basics/OpenToRead.h"
#include "basics/Translate.h"

#include <QFileInfo>

namespace {

// A batch job opens its files by their paths and does nothing else its own way.
class BatchRecipe : public JobRecipe
{
public:
    explicit BatchRecipe(const RunBatchJob::Request& request)
        : m_presetPath(request.presetPath)
    {
        sourcePath = request.source;
        target = request.target;
        outputTitle = translate("Batch", "Imposition Log");
        child = request.child;
    }

    aux::OpenedFile openSource() override { return aux::openToRead(sourcePath); }
    // The path is set before the open, so the caller can name the preset even when opening it
    // fails.
    aux::OpenedFile openPreset(QString& path) override
    {
        path = m_presetPath;
        return aux::openToRead(path);
    }

private:
    const QString m_presetPath;
};

} // namespace

RunBatchJob::Result RunBatchJob::serve(ServedStep<RunBatchJob>& step, const Request& request)
{
    ForwardedJobReport<RunBatchJob> job(step);
    BatchRecipe recipe(request);
    // The stop flag goes in by address, so a stop requested during the run can still be seen.
    return runJobRecipe(job, recipe, &step.stopRequested());
}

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

HandedStep<RunBatchJob> BatchJob::hand()
{
    StepHandlers<RunBatchJob> handlers;
    // The handler holds a bare pointer to this job, which must therefore outlive the reports.
    handlers.report = [this](const JobReports& report) { take(report); };
    return ::hand<RunBatchJob>({m_source, m_target, m_presetPath, ChildProgram::current()}, std::move(handlers));
}
