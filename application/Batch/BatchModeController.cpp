#include "application/Batch/BatchModeController.h"

#include "application/Basics/FileNameBytes.h"
#include "application/Basics/Settings.h"
#include "application/Basics/Translate.h"
#include "application/Batch/BatchJob.h"
#include "application/Batch/InterfaceObject.h"
#include "application/Batch/ScriptError.h"
#include "application/Batch/StagedOutput.h"
#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString defaultTemplate = QStringLiteral("{name}_Imposed");

// The first numbered form of the target that no earlier job of the batch
// uses, so that no job writes over another's result.
QString unusedTarget(const QString& target, const QStringList& earlierTargets)
{
    QString candidate = target;
    for (int n = 1; earlierTargets.contains(candidate); ++n)
        candidate = numberedPath(target, n);
    return candidate;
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
    m_stopRequested = true;
    m_workerFuture.waitForFinished();
}

void BatchModeController::start()
{
    if (workerRunning())
        return raiseScriptError(*this, translate("Batch", "Another batch is already running"));

    const QString presetPath = QDir::toNativeSeparators(m_presetPath);
    if (!QFileInfo::exists(presetPath)) {
        return raiseScriptError(
            *this, translate("Batch", "Unable to find preset at '%1'.\nBatch processing cancelled.").arg(presetPath));
    }

    // Created before the later checks: a refused batch leaves it in place.
    const QString outputPath = QDir::toNativeSeparators(m_outputFolder);
    if (!QFileInfo(outputPath).isDir() && !QDir().mkpath(outputPath)) {
        return raiseScriptError(
            *this,
            translate("Batch", "Unable to create output directory '%1'.\nBatch processing cancelled.").arg(outputPath));
    }

    QString nameTemplate = m_outputTemplate.trimmed();
    if (nameTemplate.isEmpty())
        nameTemplate = defaultTemplate;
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

    m_stopRequested = false;
    m_running = true;
    emit runningChanged();

    m_jobs = makeJobs(outputPath, nameTemplate);
    emit jobsChanged();

    // The worker's jobs go with runJobs's argument, before the task reports its
    // end: after dispose, the worker holds none.
    m_workerFuture = QtConcurrent::run(QThreadPool::globalInstance(), [this, jobs = m_jobs, outputPath]() mutable {
        // What the jobs of a killed program left there goes before the first
        // job, away from the interface: the folder's file system may be slow.
        StagedOutput::removeAbandoned(outputPath);
        runJobs(std::move(jobs));
    });
}

void BatchModeController::stop()
{
    if (workerRunning())
        m_stopRequested = true;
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
    return m_workerFuture.isRunning();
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

void BatchModeController::runJobs(JobList jobs)
{
    for (const auto& job : jobs) {
        if (m_stopRequested)
            break;
        job->run(&m_stopRequested);
    }
    emit setRunning(false, QPrivateSignal());
}

QString BatchModeController::localPathOfUrl(const QUrl& url) const
{
    return aux::localPathOfUrl(url);
}
