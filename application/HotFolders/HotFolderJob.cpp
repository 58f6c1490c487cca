#include "application/HotFolders/HotFolderJob.h"

#include "application/Basics/RepairedSource.h"
#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/Batch/ImpositionProcess.h"
#include "application/Batch/StagedOutput.h"
#include "application/Batch/TargetNames.h"
#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/WholePdf.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

const QString localPresetSuffix = QStringLiteral(".fvPreset");

} // namespace

HotFolderJob::HotFolderJob(HotFolderJobSetup setup)
    : m_setup(std::move(setup))
    , m_timestamp(m_setup.due.toLocalTime().toString(QStringLiteral("hh:mm:ss")))
    , m_sourceSettling(m_setup.source, QDateTime::currentDateTimeUtc())
{
}

QString HotFolderJob::target() const
{
    QMutexLocker lock(&m_targetLock);
    return m_setup.target;
}

QString HotFolderJob::presetName() const
{
    const QString preset = presetPath();
    if (m_setup.localPresets && preset.endsWith(QStringLiteral(".pdf") + localPresetSuffix, Qt::CaseInsensitive))
        return QFileInfo(preset).fileName();
    return QFileInfo(preset).completeBaseName();
}

QString HotFolderJob::presetPath() const
{
    if (m_setup.localPresets) {
        // Whoever drops the file brings its preset; its scripts run under the
        // bounds every script has.
        const QString localPreset = m_setup.source + localPresetSuffix;
        if (QFileInfo::exists(localPreset))
            return localPreset;
    }
    return m_setup.folderPreset;
}

bool HotFolderJob::sourceReady(const QDateTime& now, const MonitorTiming& timing)
{
    switch (m_sourceSettling.look(now, timing)) {
    case FileSettling::Verdict::Ready:
        return true;
    case FileSettling::Verdict::Incomplete:
        m_sourceIncomplete = true;
        return true;
    case FileSettling::Verdict::Waiting:
        break;
    }
    return false;
}

void HotFolderJob::run(const std::atomic_bool* stop)
{
    clearLog();
    // The source as the job found it: a change before its child has ended
    // fails the job, and a file unlike it is a new job for the folder.
    const FileState seen = FileState::of(m_setup.source);
    if (const auto folder = m_setup.folder.lock())
        folder->noteJobBegun(*this, seen);
    impose(seen, stop);
}

void HotFolderJob::impose(const FileState& seen, const std::atomic_bool* stop)
{
    const QString preset = presetPath();
    if (!seen.exists)
        return fail(translate("Hot Folders", "Source file does not exist"));
    // Its child would wait on a FIFO, or read a device for ever.
    if (!seen.regular)
        return fail(translate("Hot Folders", "Source file is not a regular file"));
    // Imposing it would give part of the job, which someone may still be writing.
    if (m_sourceIncomplete)
        return fail(
            translate("Hot Folders", "Source file is incomplete: it stopped changing before it was a whole PDF"));
    const FileState presetFile = FileState::of(preset);
    if (!presetFile.exists)
        return fail(translate("Hot Folders", "Preset file does not exist"));
    if (!presetFile.regular)
        return fail(translate("Hot Folders", "Preset file is not a regular file"));
    if (target().isEmpty())
        return fail(translate("Hot Folders", "Target file is not configured"));
    if (!m_setup.overwriteTargetFiles && somethingAt(target()) && !avoidOverwriting())
        return fail(translate("Hot Folders", "Can't find a free target name"));
    const QString target = this->target();
    // The output would take the source's place.
    if (aux::isSameFile(m_setup.source, target))
        return fail(translate("Hot Folders", "Target file is the same as the source file"));
    StagedOutput output(target);
    if (!output.problem().isEmpty())
        return fail(output.problem());

    appendLog(translate("Hot Folders", "Source file: %1").arg(m_setup.source));
    appendLog(translate("Hot Folders", "Target file: %1").arg(target));
    appendLog(translate("Hot Folders", "Preset file: %1").arg(preset));
    appendLog(blankLines);
    setStatus(Processing);

    if (const auto folder = m_setup.folder.lock())
        folder->notePendingOutput(target);
    const ImpositionProcessResult result = runImpositionSubprocess(m_setup.source, preset, output.place(), stop);
    // Nothing in a folder that someone put in its place is read.
    StagedOutput::Commit committed{output.replacedProblem(), {}};
    if (committed.problem.isEmpty())
        committed.problem = outcomeProblem(seen, result.ok, output.path());
    if (result.ok && committed.problem.isEmpty())
        committed = output.commit();
    const bool imposed = result.ok && committed.problem.isEmpty();
    if (const auto folder = m_setup.folder.lock())
        folder->noteOutput(target, imposed ? FileState::of(target) : FileState());

    setStatus(imposed ? Done : Failed);
    appendWarnings(translate("Hot Folders", "WARNING!"), {result.errors, committed.problem, committed.warning,
                                                          result.sourceRepaired ? repairedSourceWarning : QString()});
    if (!imposed)
        keepFailedOutput(output);
    if (imposed && !result.sourceRepaired) {
        appendLog(translate("Hot Folders", "Source file was properly imposed"));
        appendLog(blankLines);
    }
    removeSource(imposed, result.sourceRepaired);
    appendLog(banner(translate("Hot Folders", "Imposition log")));
    appendLog(result.output);
}

QString HotFolderJob::outcomeProblem(const FileState& seen, bool childImposed, const QString& output) const
{
    // What was read may be neither the old nor the new content.
    if (FileState::of(m_setup.source) != seen)
        return translate("Hot Folders", "Source file changed during the imposition");
    if (childImposed && !isWholePdf(output))
        return translate("Hot Folders", "Target file is missing, empty or cannot be opened");
    return QString();
}

void HotFolderJob::setTarget(const QString& target)
{
    {
        QMutexLocker lock(&m_targetLock);
        m_setup.target = target;
    }
    emit targetChanged();
}

bool HotFolderJob::avoidOverwriting()
{
    const QString original = target();
    const QString renamed = freeNumberedPath(original);
    if (renamed.isEmpty())
        return false;
    appendLog(translate("Hot Folders", "Changing target file name to avoid overwriting:"));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- original target: %1").arg(original));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- new target: %1").arg(renamed));
    appendLog(blankLines);
    setTarget(renamed);
    return true;
}

void HotFolderJob::removeSource(bool imposed, bool repaired)
{
    if (!m_setup.deleteSourceFiles)
        return;
    if (!imposed)
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED"));
    // The output may lack what the repair lost: whoever checks it needs the source.
    else if (repaired)
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED"));
    else if (QFile::remove(m_setup.source))
        appendLog(translate("Hot Folders", "Source file removed as per the hot folder settings"));
    else
        appendLog(translate("Hot Folders", "ERROR REMOVING THE SOURCE FILE!"));
    appendLog(blankLines);
}
