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
#include "application/Steps/ServedStep.h"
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
class Run : public JobRecipe
{
public:
    Run(const HotFolderJobSetup& setup, const ChildProgram& program, std::shared_ptr<SourceLooks::Looked> looked,
        ServedStep<RunHotFolderJob>& step)
        : m_setup(setup)
        , m_looked(std::move(looked))
        , m_step(step)
        , m_job(step)
    {
        sourcePath = setup.source;
        target = setup.target;
        overwrite = setup.overwriteTargetFiles;
        outputTitle = translate("Hot Folders", "Imposition log");
        child = program;
        childGate = &step.child();
    }

    ImpositionProcessResult run() { return runJobRecipe(m_job, *this, &m_step.stopRequested()); }

private:
    aux::OpenedFile openSource() override;
    aux::OpenedFile openPreset(QString& path) override;
    QString sourceTaken(const std::optional<FileState>& taken) override;
    void targetRenamed(const QString& from, const QString& to) override;
    bool isWhole(int output) override { return isWholePdf(output, m_target); }
    void outputPending(int folder, const QByteArray& name) override;
    void outputDone(int folder, const QByteArray& name, const FileState& written) override;
    void afterwards(const JobOutcome& outcome, aux::OpenedFile& source) override;

    // Whether the folder is the one the source was taken from.
    bool isSourceFolder(int folder) const;
    void removeSource(aux::OpenedFile& source, const JobOutcome& outcome);

    const HotFolderJobSetup& m_setup;
    const std::shared_ptr<SourceLooks::Looked> m_looked;
    ServedStep<RunHotFolderJob>& m_step;
    ForwardedJobReport<RunHotFolderJob> m_job;
    // The target as the job names it now.
    QString m_target = m_setup.target;
    // The source's folder as the job holds it.
    std::optional<struct stat> m_sourceFolder;
};

aux::OpenedFile Run::openSource()
{
    aux::OpenedFile source = m_looked ? m_looked->settling.take() : aux::openToRead(m_setup.sourceBytes());
    m_sourceFolder = statusOf(source.folder.get());
    return source;
}

aux::OpenedFile Run::openPreset(QString& path)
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

QString Run::sourceTaken(const std::optional<FileState>& taken)
{
    // The source as the job holds it: a file unlike it is a new job for the
    // folder. One the job cannot open counts as the folder's listing saw it,
    // so that it is no new job until it changes.
    m_step.report(RunHotFolderJob::JobBegun{taken});
    return m_looked ? m_looked->refusal : QString();
}

void Run::outputPending(int folder, const QByteArray& name)
{
    m_step.report(RunHotFolderJob::PendingOutput{isSourceFolder(folder), name});
}

void Run::outputDone(int folder, const QByteArray& name, const FileState& written)
{
    m_step.report(RunHotFolderJob::OutputDone{isSourceFolder(folder), name, written});
}

void Run::afterwards(const JobOutcome& outcome, aux::OpenedFile& source)
{
    if (outcome.imposed && !outcome.child.outcome.sourceRepaired) {
        m_job.appendLog(translate("Hot Folders", "Source file was properly imposed"));
        m_job.appendLog(JobReport::blankLines);
    }
    removeSource(source, outcome);
}

void Run::targetRenamed(const QString& from, const QString& to)
{
    m_target = to;
    m_job.appendLog(translate("Hot Folders", "Changing target file name to avoid overwriting:"));
    m_job.appendLog(QLatin1Char(' ') + translate("Hot Folders", "- original target: %1").arg(from));
    m_job.appendLog(QLatin1Char(' ') + translate("Hot Folders", "- new target: %1").arg(to));
    m_job.appendLog(JobReport::blankLines);
    m_step.report(RunHotFolderJob::TargetRenamed{to});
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
            m_step.report(RunHotFolderJob::SourcePutBack{removal.putBackAs, FileState::of(putBack)});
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

std::shared_ptr<SourceLooks::Looked> takeLooked(quint64 job)
{
    SourceLooks& looks = SourceLooks::instance();
    const std::lock_guard<std::mutex> hold(looks.lock);
    const auto found = looks.jobs.find(job);
    if (found == looks.jobs.end())
        return nullptr;
    std::shared_ptr<SourceLooks::Looked> looked = found->second;
    looks.jobs.erase(found);
    return looked;
}

} // namespace

LookAtSource::Result LookAtSource::serve(ServedStep<LookAtSource>& step, const Request& request)
{
    std::shared_ptr<SourceLooks::Looked> looked;
    {
        SourceLooks& looks = SourceLooks::instance();
        const std::lock_guard<std::mutex> hold(looks.lock);
        std::shared_ptr<SourceLooks::Looked>& job = looks.jobs[request.job];
        if (!job)
            job = std::make_shared<SourceLooks::Looked>(
                SourceLooks::Looked{FileSettling(request.source, request.listed, request.made), {}});
        looked = job;
    }
    switch (looked->settling.look(request.now, request.timing)) {
    case FileSettling::Verdict::Ready:
        return {true};
    case FileSettling::Verdict::NoPdf:
        // In the words its child would refuse it with.
        looked->refusal = QString::fromStdString(
            mupdf::loadFailure(QFile::decodeName(request.source).toStdString(), mupdf::LoadError::Format));
        return {true};
    case FileSettling::Verdict::Incomplete:
        // Imposing it would give part of the job, which someone may still be writing.
        looked->refusal =
            translate("Hot Folders", "Source file is incomplete: it stopped changing before it was a whole PDF");
        return {true};
    case FileSettling::Verdict::Waiting:
        break;
    }
    if (const std::optional<QDateTime> changed = looked->settling.newWaitForTheEnd()) {
        ForwardedJobReport<LookAtSource>(step).appendLog(
            translate("Hot Folders",
                      "Waiting for the end of the PDF: the source file may still be written; it last changed at %1")
                .arg(changed->toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }
    return {false};
}

RunHotFolderJob::Result RunHotFolderJob::serve(ServedStep<RunHotFolderJob>& step, const Request& request)
{
    return Run(request.setup, request.child, takeLooked(request.job), step).run();
}

ForgetSource::Result ForgetSource::serve(ServedStep<ForgetSource>&, const Request& request)
{
    takeLooked(request.job);
    return {};
}
