/*
 * Stands for a hot-folder job in the program that shows it: hands the steps helper the looks at
 * the source, the run and the release of the source, and takes the reports that come back. The
 * job's id ties these requests to one record in the helper, which the first look makes and the run
 * or the release removes. Reports of a new target change the job under a lock; the others go to
 * the monitor's notes, if it has them.
 */
#include "application/HotFolders/HotFolderJob.h"

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/MonitorNotes.h"
#include "application/Jobs/ImpositionProcess.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <stdexcept>

namespace {

quint64 newJobId()
{
    // Atomic, so that ids stay distinct whichever threads ask for them; the first is 1.
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

// Members are initialised in the order the class declares them: the timestamp reads m_setup, since
// the parameter has been moved from by then, so m_setup must stay declared before it.
HotFolderJob::HotFolderJob(HotFolderJobSetup setup, std::shared_ptr<MonitorNotes> notes)
    : m_id(newJobId())
    , m_made(QDateTime::currentDateTimeUtc())
    , m_setup(std::move(setup))
    , m_notes(std::move(notes))
    , m_timestamp(m_setup.due.toLocalTime().toString(QStringLiteral("hh:mm:ss")))
{
}

HotFolderJob::~HotFolderJob()
{
    // Without a look, or once the run was handed over, there is no record left for this job to
    // release.
    if (!m_looked)
        return;
    try {
        hand<ForgetSource>({m_id});
    } catch (const std::runtime_error&) {
        // No helper: none holds anything.
    }
}

QString HotFolderJob::target() const
{
    const std::lock_guard<std::mutex> lock(m_targetLock);
    return m_setup.target;
}

QString HotFolderJob::presetName() const
{
    const QString preset = presetPath();
    if (m_setup.localPresets &&
        preset.endsWith(QStringLiteral(".pdf") + QLatin1String(localPresetSuffix), Qt::CaseInsensitive))
        return QFileInfo(preset).fileName();
    return QFileInfo(preset).completeBaseName();
}

QString HotFolderJob::presetPath() const
{
    if (m_setup.localPresets && m_setup.localPresetListed)
        return m_setup.source + QLatin1String(localPresetSuffix);
    return m_setup.folderPreset;
}

HandedStep<LookAtSource> HotFolderJob::handLook(const QDateTime& now, const MonitorTiming& timing)
{
    // Set before the step is handed over, so that the destructor asks for the release even if
    // handing it throws.
    m_looked = true;
    // The handler holds a bare this, so the job has to live as long as the handler can be called.
    StepHandlers<LookAtSource> handlers;
    handlers.report = [this](const JobReports& report) { JobReport::take(report); };
    return hand<LookAtSource>({m_id, m_setup.sourceBytes(), m_setup.sourceState, m_made, now, timing},
                              std::move(handlers));
}

bool HotFolderJob::mayRun(const HandedStep<LookAtSource>& look)
{
    // A look that ended without a result counts as a no.
    const std::optional<LookAtSource::Result> result = look.result();
    return result && result->mayRun;
}

HandedStep<RunHotFolderJob> HotFolderJob::handRun()
{
    // The helper lets go of the source it looked at once the job has run.
    m_looked = false;
    HotFolderJobSetup setup = m_setup;
    setup.target = target();
    StepHandlers<RunHotFolderJob> handlers;
    handlers.report = [this](const RunHotFolderJob::Report& report) {
        std::visit([this](const auto& given) { take(given); }, report);
    };
    return hand<RunHotFolderJob>({m_id, setup, ChildProgram::current()}, std::move(handlers));
}

void HotFolderJob::take(const RunHotFolderJob::TargetRenamed& report)
{
    {
        const std::lock_guard<std::mutex> lock(m_targetLock);
        m_setup.target = report.target;
    }
    // Emitted after the lock is released: a slot called directly may read target(), which takes
    // the same mutex and would block on it for good.
    emit targetChanged();
}

void HotFolderJob::take(const RunHotFolderJob::PendingOutput& report)
{
    if (m_notes)
        m_notes->notePendingOutput(*this, report.inSourceFolder, report.name);
}

void HotFolderJob::take(const RunHotFolderJob::OutputDone& report)
{
    if (m_notes)
        m_notes->noteOutput(*this, report.inSourceFolder, report.name, report.written);
}

void HotFolderJob::take(const RunHotFolderJob::JobBegun& report)
{
    if (m_notes)
        m_notes->noteJobBegun(*this, report.seen);
}

void HotFolderJob::take(const RunHotFolderJob::SourcePutBack& report)
{
    if (m_notes)
        m_notes->noteSourcePutBack(report.name, report.state);
}
