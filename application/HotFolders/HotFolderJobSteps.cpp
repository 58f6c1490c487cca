// A hot-folder job's steps as the steps helper runs them: the looks at its
// source and its run, on the files the helper holds for it.
#include "application/HotFolders/HotFolderJobSteps.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "application/HotFolders/FileSettling.h"
#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/HotFolders/WholePdf.h"
#include "application/Jobs/ForwardedJobReport.h"
#include "application/Jobs/JobRecipe.h"
#include "application/Steps/StepServer.h"
#include "basics/RemoveIfUnchanged.h"
#include "basics/Translate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace hotFolderJobSteps {

namespace {

// What the helper holds of a job's source between its looks and its run.
struct SourceLooks
{
    struct Looked
    {
        FileSettling settling;
        // Why the source, as its settling found it, is not to be imposed;
        // empty when it is.
        QString refusal;
    };

    std::mutex lock;
    std::map<quint64, std::shared_ptr<Looked>> jobs;

    static SourceLooks& instance()
    {
        static SourceLooks looks;
        return looks;
    }
};

std::optional<QByteArray> look(StepContext& context)
{
    quint64 id = 0;
    QByteArray path;
    FileState listed;
    QDateTime made;
    QDateTime now;
    qint64 settling = 0;
    qint64 incompleteLimit = 0;
    if (!unpack(context.request(), id, path, listed, made, now, settling, incompleteLimit))
        return std::nullopt;
    std::shared_ptr<SourceLooks::Looked> looked;
    {
        SourceLooks& looks = SourceLooks::instance();
        const std::lock_guard<std::mutex> hold(looks.lock);
        std::shared_ptr<SourceLooks::Looked>& job = looks.jobs[id];
        if (!job)
            job = std::make_shared<SourceLooks::Looked>(SourceLooks::Looked{FileSettling(path, listed, made), {}});
        looked = job;
    }
    MonitorTiming timing;
    timing.settling = std::chrono::milliseconds(settling);
    timing.incompleteLimit = std::chrono::milliseconds(incompleteLimit);
    switch (looked->settling.look(now, timing)) {
    case FileSettling::Verdict::Ready:
        return packed(qint32(MayRun));
    case FileSettling::Verdict::NoPdf:
        // In the words its child would refuse it with.
        looked->refusal =
            QString::fromStdString(mupdf::loadFailure(QFile::decodeName(path).toStdString(), mupdf::LoadError::Format));
        return packed(qint32(MayRun));
    case FileSettling::Verdict::Incomplete:
        // Imposing it would give part of the job, which someone may still be writing.
        looked->refusal =
            translate("Hot Folders", "Source file is incomplete: it stopped changing before it was a whole PDF");
        return packed(qint32(MayRun));
    case FileSettling::Verdict::Waiting:
        break;
    }
    if (const std::optional<QDateTime> changed = looked->settling.newWaitForTheEnd()) {
        ForwardedJobReport(context).appendLog(
            translate("Hot Folders",
                      "Waiting for the end of the PDF: the source file may still be written; it last changed at %1")
                .arg(changed->toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }
    return packed(qint32(Waiting));
}

std::optional<QByteArray> forget(StepContext& context)
{
    quint64 id = 0;
    if (!unpack(context.request(), id))
        return std::nullopt;
    SourceLooks& looks = SourceLooks::instance();
    const std::lock_guard<std::mutex> hold(looks.lock);
    looks.jobs.erase(id);
    return QByteArray();
}

// The folder open at the descriptor, as it is now.
std::optional<struct stat> statusOf(int folder)
{
    struct stat status = {};
    if (folder < 0 || ::fstat(folder, &status) != 0)
        return std::nullopt;
    return status;
}

// One run of a job: the steps every job takes, and what a hot folder does
// around them.
class Run
{
public:
    Run(const HotFolderJobSetup& setup, std::shared_ptr<SourceLooks::Looked> looked, StepContext& context)
        : m_setup(setup)
        , m_looked(std::move(looked))
        , m_context(context)
        , m_job(context)
    {
    }

    ImpositionProcessResult run(const ChildProgram& child);

private:
    aux::OpenedFile openSource();
    aux::OpenedFile openPreset(QString& path) const;
    void renameTarget(const QString& from, const QString& to);
    // Whether the folder is the one the source was taken from.
    bool isSourceFolder(int folder) const;
    void removeSource(aux::OpenedFile& source, const JobOutcome& outcome);

    const HotFolderJobSetup& m_setup;
    const std::shared_ptr<SourceLooks::Looked> m_looked;
    StepContext& m_context;
    ForwardedJobReport m_job;
    // The source's folder as the job holds it.
    std::optional<struct stat> m_sourceFolder;
};

aux::OpenedFile Run::openSource()
{
    aux::OpenedFile source = m_looked ? m_looked->settling.take() : aux::openToRead(m_setup.sourceBytes());
    m_sourceFolder = statusOf(source.folder.get());
    return source;
}

aux::OpenedFile Run::openPreset(QString& path) const
{
    if (m_setup.localPresets) {
        // Whoever drops the file brings its preset; its scripts run under the
        // bounds every script has.
        aux::OpenedFile local = aux::openToRead(m_setup.sourceBytes() + localPresetSuffix);
        if (local.problem != aux::FileProblem::Missing) {
            path = m_setup.source + QLatin1String(localPresetSuffix);
            return local;
        }
    }
    path = m_setup.folderPreset;
    return aux::openToRead(path);
}

bool Run::isSourceFolder(int folder) const
{
    // Both held: one folder, even where the file system numbers its inodes afresh.
    const std::optional<struct stat> status = statusOf(folder);
    return status && m_sourceFolder && aux::isSameInode(*status, *m_sourceFolder);
}

ImpositionProcessResult Run::run(const ChildProgram& child)
{
    const QString refusal = m_looked ? m_looked->refusal : QString();
    QString target = m_setup.target;
    JobRecipe recipe;
    recipe.openSource = [this] { return openSource(); };
    recipe.sourcePath = m_setup.source;
    // The source as the job holds it: a file unlike it is a new job for the
    // folder. One the job cannot open counts as the folder's listing saw it,
    // so that it is no new job until it changes.
    recipe.sourceTaken = [this, refusal](const std::optional<FileState>& taken) {
        m_context.report(JobBegun, packed(taken));
        return refusal;
    };
    recipe.openPreset = [this](QString& path) { return openPreset(path); };
    recipe.target = target;
    recipe.choice.overwrite = m_setup.overwriteTargetFiles;
    recipe.choice.renamed = [this, &target](const QString& from, const QString& to) {
        target = to;
        renameTarget(from, to);
    };
    recipe.whole = [&target](int output) { return isWholePdf(output, target); };
    recipe.childMayStart = [this] { return m_context.childMayStart(); };
    recipe.childWaitsOnFiles = [this](bool waiting) { m_context.childWaitsOnFiles(waiting); };
    recipe.childEnded = [this] { m_context.childEnded(); };
    recipe.outputPending = [this](int folder, const QByteArray& name) {
        m_context.report(PendingOutput, packed(isSourceFolder(folder), name));
    };
    recipe.outputDone = [this](int folder, const QByteArray& name, const FileState& written) {
        m_context.report(OutputDone, packed(isSourceFolder(folder), name, written));
    };
    recipe.afterwards = [this](const JobOutcome& outcome, aux::OpenedFile& source) {
        if (outcome.imposed && !outcome.child.outcome.sourceRepaired) {
            m_job.appendLog(translate("Hot Folders", "Source file was properly imposed"));
            m_job.appendLog(JobReport::blankLines);
        }
        removeSource(source, outcome);
    };
    recipe.outputTitle = translate("Hot Folders", "Imposition log");
    recipe.child = child;
    return runJobRecipe(m_job, recipe, &m_context.stopRequested());
}

void Run::renameTarget(const QString& from, const QString& to)
{
    m_job.appendLog(translate("Hot Folders", "Changing target file name to avoid overwriting:"));
    m_job.appendLog(QLatin1Char(' ') + translate("Hot Folders", "- original target: %1").arg(from));
    m_job.appendLog(QLatin1Char(' ') + translate("Hot Folders", "- new target: %1").arg(to));
    m_job.appendLog(JobReport::blankLines);
    m_context.report(TargetRenamed, packed(to));
}

void Run::removeSource(aux::OpenedFile& source, const JobOutcome& outcome)
{
    if (!m_setup.deleteSourceFiles)
        return;
    if (!outcome.imposed) {
        m_job.appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED"));
        m_job.appendLog(JobReport::blankLines);
        return;
    }
    // The output may lack what the repair lost: whoever checks it needs the source.
    if (outcome.child.outcome.sourceRepaired) {
        m_job.appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED"));
        m_job.appendLog(JobReport::blankLines);
        return;
    }
    // The name held something else by the time the file was open.
    const aux::Removal removal = source.entry ? aux::removeIfUnchanged(source.folder.get(), source.name, *source.entry,
                                                                       std::move(source.descriptor))
                                              : aux::Removal{aux::Removal::Outcome::Changed, {}, {}};
    switch (removal.outcome) {
    case aux::Removal::Outcome::Removed:
        m_job.appendLog(translate("Hot Folders", "Source file removed as per the hot folder settings"));
        break;
    case aux::Removal::Outcome::Changed:
        m_job.appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS "
                                                 "TAKEN ITS NAME SINCE IT WAS OPENED"));
        break;
    case aux::Removal::Outcome::StillWritten:
        m_job.appendLog(
            translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING"));
        break;
    case aux::Removal::Outcome::Gone:
        m_job.appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER"));
        break;
    case aux::Removal::Outcome::Failed:
        m_job.appendLog(translate("Hot Folders", "ERROR REMOVING THE SOURCE FILE!"));
        m_job.appendLog(removal.reason);
        break;
    }
    if (!removal.putBackAs.isEmpty()) {
        // The file imposed, under a name of its own now: no new job.
        struct stat putBack = {};
        if (::fstatat(source.folder.get(), removal.putBackAs.constData(), &putBack, AT_SYMLINK_NOFOLLOW) == 0)
            m_context.report(SourcePutBack, packed(removal.putBackAs, FileState::of(putBack)));
        const QString keptAt =
            QDir::toNativeSeparators(QFileInfo(m_setup.source).dir().filePath(QFile::decodeName(removal.putBackAs)));
        if (removal.outcome == aux::Removal::Outcome::Failed)
            m_job.appendLog(translate("Hot Folders", "The source file is kept as %1").arg(keptAt));
        else
            m_job.appendLog(translate("Hot Folders",
                                      "Another file took the source's name meanwhile; the file the name held before "
                                      "is kept as %1")
                                .arg(keptAt));
    }
    m_job.appendLog(JobReport::blankLines);
}

std::optional<QByteArray> run(StepContext& context)
{
    quint64 id = 0;
    HotFolderJobSetup setup;
    QString childPath;
    qint64 childLimit = 0;
    if (!unpack(context.request(), id, setup, setup.target, childPath, childLimit))
        return std::nullopt;
    std::shared_ptr<SourceLooks::Looked> looked;
    {
        SourceLooks& looks = SourceLooks::instance();
        const std::lock_guard<std::mutex> hold(looks.lock);
        const auto found = looks.jobs.find(id);
        if (found != looks.jobs.end()) {
            looked = found->second;
            looks.jobs.erase(found);
        }
    }
    return packed(Run(setup, looked, context).run({childPath, std::chrono::milliseconds(childLimit)}));
}

} // namespace

void registerKinds()
{
    registerStepKind(lookKind, look);
    registerStepKind(runKind, run);
    registerStepKind(forgetKind, forget);
}

} // namespace hotFolderJobSteps
