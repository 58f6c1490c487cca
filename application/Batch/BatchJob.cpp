#include "application/Batch/BatchJob.h"

#include "application/Jobs/ForwardedJobReport.h"
#include "application/Jobs/JobRecipe.h"
#include "application/Jobs/StagedOutput.h"
#include "application/Steps/StepHelper.h"
#include "basics/OpenToRead.h"
#include "basics/Translate.h"

#include <QFileInfo>

namespace {

const QByteArray jobKind = QByteArrayLiteral("batch-job");
const QByteArray sweepKind = QByteArrayLiteral("batch-sweep");

std::optional<QByteArray> runJob(StepContext& context)
{
    QString source;
    QString target;
    QString presetPath;
    QString childPath;
    qint64 childLimit = 0;
    if (!unpack(context.request(), source, target, presetPath, childPath, childLimit))
        return std::nullopt;
    ForwardedJobReport job(context);
    JobRecipe recipe;
    recipe.openSource = [&source] { return aux::openToRead(source); };
    recipe.sourcePath = source;
    recipe.openPreset = [&presetPath](QString& path) {
        path = presetPath;
        return aux::openToRead(path);
    };
    recipe.target = target;
    recipe.outputTitle = translate("Batch", "Imposition Log");
    recipe.child = {childPath, std::chrono::milliseconds(childLimit)};
    return packed(runJobRecipe(job, recipe, &context.stopRequested()));
}

} // namespace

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

StepPtr BatchJob::hand()
{
    const ChildProgram child = ChildProgram::current();
    Step::Handlers handlers;
    handlers.report = [this](quint8 kind, const QByteArray& payload) { takeJobReport(*this, kind, payload); };
    return handStep(jobKind, packed(m_source, m_target, m_presetPath, child.path, qint64(child.timeLimit.count())),
                    std::move(handlers));
}

StepPtr BatchJob::handSweep(const QString& outputFolder)
{
    return handStep(sweepKind, packed(outputFolder));
}

void BatchJob::registerSteps()
{
    registerStepKind(jobKind, runJob);
    // What the jobs of a killed program left in the output folder.
    registerStepKind(sweepKind, [](StepContext& context) -> std::optional<QByteArray> {
        QString folder;
        if (!unpack(context.request(), folder))
            return std::nullopt;
        StagedOutput::removeAbandoned(folder);
        return QByteArray();
    });
}
