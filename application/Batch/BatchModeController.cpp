#include "application/Batch/BatchModeController.h"

#include "application/Batch/BatchJob.h"
#include "application/Jobs/InterfaceObject.h"
#include "application/Jobs/OutputSweep.h"
#include "application/Jobs/ScriptError.h"
#include "application/Jobs/StartChecks.h"
#include "application/Jobs/TargetNames.h"
#include "application/Steps/Worker.h"
#include "basics/FileNameBytes.h"
#include "basics/Settings.h"
#include "basics/Translate.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <system_error>

namespace {

// How long the interface waits for the preset's and the output folder's file
// systems, and how long a stopped job may take to end: a share that does not
// answer would hold either for ever.
constexpr std::chrono::seconds notAnswering{3};
// How long dispose waits for the worker: a stop ends the child under way at
// once, and what waits longer waits on a share that does not answer.
constexpr std::chrono::seconds workerEnd{5};
// How often the worker looks for a stop while a job runs.
constexpr std::chrono::milliseconds stopLook{100};

// Why the batch cannot start with the preset and the output folder; empty
// when it can. A missing output folder is made, and stays when a later
// check refuses the batch.
QString folderProblem(const QString& presetPath, const QString& outputPath)
{
    const std::vector<PathCheck> checks{{PathCheck::Exists, presetPath}, {PathCheck::FolderMade, outputPath}};
    const PathProblem problem = checkPathsWithin(checks, notAnswering);
    const QString path = problem.check == 0 ? presetPath : outputPath;
    switch (problem.kind) {
    case PathProblem::None:
        return QString();
    case PathProblem::Refused:
        return translate("Batch", "'%1' is not used: %2\nBatch processing cancelled.").arg(path, problem.reason);
    case PathProblem::Missing:
        return translate("Batch", "Unable to find preset at '%1'.\nBatch processing cancelled.").arg(presetPath);
    case PathProblem::NotFolder:
    case PathProblem::CannotMake:
        return translate("Batch", "Unable to create output directory '%1'.\nBatch processing cancelled.")
            .arg(outputPath);
    case PathProblem::NotAnswering:
        break;
    }
    if (!problem.reason.isEmpty())
        return problem.reason;
    return translate("Batch", "'%1' does not answer.\nBatch processing cancelled.").arg(path);
}

// The first numbered form of the target that no earlier job of the batch
// uses, so that no job writes over another's result.
QString unusedTarget(const QString& target, const QStringList& earlierTargets)
{
    QString candidate = target;
    for (int n = 1; earlierTargets.contains(candidate); ++n)
        candidate = numberedPath(target, n);
    return candidate;
}

// Waits for the step to end; once the worker is stopped, which stops the step,
// for no longer than a share that does not answer may take, and a helper
// that does not answer at all is given up (Step::awaitStopped). False then:
// the step goes on in the helper, released.
bool awaitStep(Worker& worker, const StepPtr& step)
{
    worker.hold(step);
    bool ended = true;
    while (!step->awaitEnd(stopLook)) {
        if (worker.stopRequested()) {
            ended = step->awaitStopped(notAnswering);
            break;
        }
    }
    worker.letGo(step);
    step->release();
    return ended;
}

// Runs the job, once more where its helper ended first.
void runJob(Worker& worker, BatchJob& job)
{
    try {
        for (;;) {
            const StepPtr step = job.hand().step();
            if (!awaitStep(worker, step))
                return job.failStopped();
            if (!job.takeStepEnd(*step, !worker.stopRequested()))
                return;
        }
    } catch (const std::runtime_error& failure) {
        job.failWithoutHelper(QString::fromLocal8Bit(failure.what()));
    }
}

void runBatch(Worker& worker, const std::vector<std::shared_ptr<BatchJob>>& jobs, const QString& outputPath)
{
    try {
        // What the jobs of a killed program left there goes before the first job.
        awaitStep(worker, hand<SweepOutputFolder>({outputPath}).step());
    } catch (const std::runtime_error&) {
        // The first job says why.
    }
    for (const auto& job : jobs) {
        if (worker.stopRequested())
            break;
        runJob(worker, *job);
    }
}

} // namespace

BatchModeController::BatchModeController()
{
    // QML reads the jobs' properties through the registered pointer type.
    qRegisterMetaType<BatchJob*>("BatchJob*");
    const Settings& settings = Settings::instance();
    m_presetPath = settings.batchPresetPath();
    m_outputFolder = settings.batchOutputFolder();
    m_outputTemplate = settings.batchOutputTemplate();
    connect(this, &BatchModeController::setRunning, this, &BatchModeController::applyRunning, Qt::QueuedConnection);
}

BatchModeController::~BatchModeController()
{
    dispose();
    if (m_worker)
        m_worker->forgetReceiver();
}

QVariantList BatchModeController::jobs() const
{
    QVariantList list;
    for (const auto& job : m_jobs)
        list.append(QVariant::fromValue(job.get()));
    return list;
}

void BatchModeController::setPresetPath(const QString& presetPath)
{
    if (presetPath == m_presetPath)
        return;
    m_presetPath = presetPath;
    emit presetPathChanged();
}

void BatchModeController::setOutputFolder(const QString& outputFolder)
{
    if (outputFolder == m_outputFolder)
        return;
    m_outputFolder = outputFolder;
    emit outputFolderChanged();
}

void BatchModeController::setOutputTemplate(const QString& outputTemplate)
{
    if (outputTemplate == m_outputTemplate)
        return;
    m_outputTemplate = outputTemplate;
    emit outputTemplateChanged();
}

void BatchModeController::setSourceFiles(const QStringList& sourceFiles)
{
    if (sourceFiles == m_sourceFiles)
        return;
    m_sourceFiles = sourceFiles;
    emit sourceFilesChanged();
}

void BatchModeController::dispose()
{
    if (!workerRunning())
        return;
    m_worker->requestStop();
    m_worker->waitForEnd(workerEnd);
}

void BatchModeController::start()
{
    if (workerRunning())
        return raiseScriptError(*this, translate("Batch", "Another batch is already running"));

    const QString presetPath = QDir::toNativeSeparators(m_presetPath);
    const QString outputPath = QDir::toNativeSeparators(m_outputFolder);
    const QString problem = folderProblem(presetPath, outputPath);
    if (!problem.isEmpty())
        return raiseScriptError(*this, problem);

    QString nameTemplate = m_outputTemplate.trimmed();
    if (nameTemplate.isEmpty())
        nameTemplate = defaultNameTemplate;
    if (!nameTemplate.contains(namePlaceholder, Qt::CaseInsensitive)) {
        return raiseScriptError(
            *this, translate("Batch", "Invalid output name template '%1', it must be empty or contain '{name}' "
                                      "placeholder.\nBatch processing cancelled.")
                       .arg(nameTemplate));
    }

    if (m_sourceFiles.isEmpty()) {
        return raiseScriptError(
            *this, translate("Batch", "Source file list is empty. Nothing to process.\nBatch processing cancelled."));
    }

    Settings& settings = Settings::instance();
    settings.setBatchPresetPath(presetPath);
    settings.setBatchOutputFolder(outputPath);
    settings.setBatchOutputTemplate(nameTemplate);

    m_running = true;
    emit runningChanged();
    m_jobs = makeJobs(outputPath, nameTemplate);
    emit jobsChanged();

    auto worker = std::make_shared<Worker>(this);
    // The worker's jobs go with its thread: after dispose, the controller
    // may release them.
    try {
        worker->start([worker = worker.get(), jobs = m_jobs, outputPath] { runBatch(*worker, jobs, outputPath); },
                      [this] { emit setRunning(false, QPrivateSignal()); });
    } catch (const std::system_error& failure) {
        applyRunning(false);
        return raiseScriptError(*this, QString::fromLocal8Bit(failure.what()));
    }
    m_worker = std::move(worker);
}

void BatchModeController::stop()
{
    if (workerRunning())
        m_worker->requestStop();
}

void BatchModeController::clearJobs()
{
    // The view hears of the empty list before the jobs it shows are destroyed.
    const JobList released = std::move(m_jobs);
    m_jobs.clear();
    emit jobsChanged();
}

void BatchModeController::applyRunning(bool r)
{
    m_running = r;
    emit runningChanged();
}

bool BatchModeController::workerRunning() const
{
    return m_worker && m_worker->running();
}

BatchModeController::JobList BatchModeController::makeJobs(const QString& outputPath, const QString& nameTemplate) const
{
    const QDir outputFolder(outputPath);
    JobList jobs;
    QStringList targets;
    for (const QString& source : m_sourceFiles) {
        const QString target = unusedTarget(
            QDir::toNativeSeparators(outputFolder.absoluteFilePath(templatedFileName(nameTemplate, source))), targets);
        targets.append(target);
        jobs.push_back(makeInterfaceObject<BatchJob>(source, target, m_presetPath));
    }
    return jobs;
}

QString BatchModeController::localPathOfUrl(const QUrl& url) const
{
    return aux::localPathOfUrl(url);
}
