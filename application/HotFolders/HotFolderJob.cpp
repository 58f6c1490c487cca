#include "application/HotFolders/HotFolderJob.h"

#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/HotFolderJobSteps.h"
#include "application/HotFolders/MonitorNotes.h"
#include "application/Jobs/ImpositionProcess.h"
#include "application/Steps/StepHelper.h"
#include "application/Steps/StepWire.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <atomic>
#include <stdexcept>

namespace {

quint64 newJobId()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

} // namespace

QByteArray HotFolderJobSetup::sourceBytes() const
{
    if (sourceName.isEmpty())
        return QFile::encodeName(source);
    return QFile::encodeName(QFileInfo(source).path()) + '/' + sourceName;
}

QDataStream& operator<<(QDataStream& stream, const HotFolderJobSetup& setup)
{
    return stream << setup.hotFolderName << setup.source << setup.sourceName << setup.sourceState << setup.target
                  << setup.folderPreset << setup.localPresets << setup.localPresetListed << setup.due
                  << setup.deleteSourceFiles << setup.overwriteTargetFiles;
}

QDataStream& operator>>(QDataStream& stream, HotFolderJobSetup& setup)
{
    return stream >> setup.hotFolderName >> setup.source >> setup.sourceName >> setup.sourceState >> setup.target >>
           setup.folderPreset >> setup.localPresets >> setup.localPresetListed >> setup.due >>
           setup.deleteSourceFiles >> setup.overwriteTargetFiles;
}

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
    if (!m_looked)
        return;
    try {
        handStep(hotFolderJobSteps::forgetKind, packed(m_id));
    } catch (const std::runtime_error&) {
        // No helper: none holds anything.
    }
}

QString HotFolderJob::target() const
{
    QMutexLocker lock(&m_targetLock);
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

Step::Handlers HotFolderJob::handlers()
{
    Step::Handlers handlers;
    handlers.report = [this](quint8 kind, const QByteArray& payload) { takeReport(kind, payload); };
    return handlers;
}

StepPtr HotFolderJob::handLook(const QDateTime& now, const MonitorTiming& timing)
{
    m_looked = true;
    return handStep(hotFolderJobSteps::lookKind,
                    packed(m_id, m_setup.sourceBytes(), m_setup.sourceState, m_made, now,
                           qint64(timing.settling.count()), qint64(timing.incompleteLimit.count())),
                    handlers());
}

bool HotFolderJob::mayRun(const Step& look)
{
    qint32 verdict = hotFolderJobSteps::Waiting;
    const std::optional<QByteArray> result = look.result();
    return result && unpack(*result, verdict) && verdict == hotFolderJobSteps::MayRun;
}

StepPtr HotFolderJob::handRun()
{
    // The helper lets go of the source it looked at once the job has run.
    m_looked = false;
    const ChildProgram child = ChildProgram::current();
    return handStep(hotFolderJobSteps::runKind,
                    packed(m_id, m_setup, target(), child.path, qint64(child.timeLimit.count())), handlers());
}

void HotFolderJob::takeReport(quint8 kind, const QByteArray& payload)
{
    using namespace hotFolderJobSteps;
    if (takeJobReport(*this, kind, payload))
        return;
    QByteArray name;
    bool inSourceFolder = false;
    FileState state;
    std::optional<FileState> seen;
    switch (kind) {
    case TargetRenamed: {
        QString renamed;
        if (!unpack(payload, renamed))
            return;
        {
            QMutexLocker lock(&m_targetLock);
            m_setup.target = renamed;
        }
        emit targetChanged();
        return;
    }
    case PendingOutput:
        if (m_notes && unpack(payload, inSourceFolder, name))
            m_notes->notePendingOutput(*this, inSourceFolder, name);
        return;
    case OutputDone:
        if (m_notes && unpack(payload, inSourceFolder, name, state))
            m_notes->noteOutput(*this, inSourceFolder, name, state);
        return;
    case JobBegun:
        if (m_notes && unpack(payload, seen))
            m_notes->noteJobBegun(*this, seen);
        return;
    case SourcePutBack:
        if (m_notes && unpack(payload, name, state))
            m_notes->noteSourcePutBack(name, state);
        return;
    default:
        return;
    }
}
