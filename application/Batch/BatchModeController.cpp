#include "application/Batch/BatchModeController.h"

#include "application/Basics/FileNameBytes.h"
#include "application/Basics/Settings.h"
#include "application/Basics/Translate.h"
#include "application/Batch/AnswerWithin.h"
#include "application/Batch/BatchJob.h"
#include "application/Batch/InterfaceObject.h"
#include "application/Batch/ScriptError.h"
#include "application/Batch/StagedOutput.h"
#include "application/Batch/TargetNames.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace {

const QString defaultTemplate = QStringLiteral("{name}_Imposed");

// How long the interface waits for the preset's and the output folder's file
// systems: a share that does not answer would hold it for ever.
constexpr std::chrono::seconds notAnswering{3};
// How long dispose waits for the worker: a stop ends the child under way at
// once, and what waits longer waits on a share that does not answer.
constexpr std::chrono::seconds workerEnd{5};

// Why the batch cannot start with the preset and the output folder; empty
// when it can. A missing output folder is made, and stays when a later
// check refuses the batch.
QString folderProblem(const QString& presetPath, const QString& outputPath)
{
    const auto asking = std::make_shared<std::atomic_int>(0);
    const std::optional<QString> problem = answerWithin<QString>(
        [asking, presetPath, outputPath] {
            if (!QFileInfo::exists(presetPath))
                return translate("Batch", "Unable to find preset at '%1'.\nBatch processing cancelled.")
                    .arg(presetPath);
            *asking = 1;
            if (!QFileInfo(outputPath).isDir() && !QDir().mkpath(outputPath))
                return translate("Batch", "Unable to create output directory '%1'.\nBatch processing cancelled.")
                    .arg(outputPath);
            return QString();
        },
        notAnswering);
    if (problem)
        return *problem;
    return translate("Batch", "'%1' does not answer.\nBatch processing cancelled.")
        .arg(*asking == 0 ? presetPath : outputPath);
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

} // namespace

// What the worker's thread shares with the controller, which may go first.
struct BatchModeController::Worker
{
    std::atomic_bool stopRequested{false};
    std::mutex lock;
    std::condition_variable ended;
    bool running = true;
    // Told of the end, queued, while it exists.
    BatchModeController* controller;

    void run(const JobList& jobs, const QString& outputPath)
    {
        // What the jobs of a killed program left there goes before the first
        // job, away from the interface: the folder's file system may be slow.
        StagedOutput::removeAbandoned(outputPath);
        for (const auto& job : jobs) {
            if (stopRequested)
                break;
            job->run(&stopRequested);
        }
        const std::lock_guard<std::mutex> hold(lock);
        running = false;
        ended.notify_all();
        // Queued calls to an object go with it, and it lets go of this first.
        if (controller)
            QMetaObject::invokeMethod(
                controller, [controller = controller] { emit controller->setRunning(false, QPrivateSignal()); },
                Qt::QueuedConnection);
    }
};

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
    if (m_worker) {
        const std::lock_guard<std::mutex> hold(m_worker->lock);
        m_worker->controller = nullptr;
    }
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
    m_worker->stopRequested = true;
    std::unique_lock<std::mutex> hold(m_worker->lock);
    m_worker->ended.wait_for(hold, workerEnd, [this] { return !m_worker->running; });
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

    m_running = true;
    emit runningChanged();
    m_jobs = makeJobs(outputPath, nameTemplate);
    emit jobsChanged();

    auto worker = std::make_shared<Worker>();
    worker->controller = this;
    // The worker's jobs go with its thread: after dispose, the controller
    // may release them.
    try {
        std::thread([worker, jobs = m_jobs, outputPath] { worker->run(jobs, outputPath); }).detach();
    } catch (const std::system_error& failure) {
        applyRunning(false);
        return raiseScriptError(*this, QString::fromLocal8Bit(failure.what()));
    }
    m_worker = std::move(worker);
}

void BatchModeController::stop()
{
    if (workerRunning())
        m_worker->stopRequested = true;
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
    if (!m_worker)
        return false;
    const std::lock_guard<std::mutex> hold(m_worker->lock);
    return m_worker->running;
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
