#include "application/HotFolders/HotFolderJob.h"

#include "application/Basics/SameFile.h"
#include "application/Basics/Translate.h"
#include "application/Batch/ImpositionProcess.h"
#include "application/Batch/TargetNames.h"
#include "application/HotFolders/HotFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <limits>

namespace {

const QString localPresetSuffix = QStringLiteral(".fvPreset");

// A link that leads nowhere is something too: writing through it would
// create a file elsewhere.
bool somethingAt(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

QString freeName(const QString& target)
{
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        const QString candidate = numberedPath(target, n);
        if (!somethingAt(candidate))
            return candidate;
    }
    return QString();
}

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

bool HotFolderJob::sourceSettled(const QDateTime& now)
{
    const QDateTime settledAt = m_sourceSettling.settledAt(now);
    if (settledAt <= now)
        return true;
    m_setup.due = settledAt;
    return false;
}

void HotFolderJob::run()
{
    clearLog();
    const QString preset = presetPath();
    if (!QFileInfo::exists(m_setup.source))
        return fail(translate("Hot Folders", "Source file does not exist"));
    if (!QFileInfo::exists(preset))
        return fail(translate("Hot Folders", "Preset file does not exist"));
    if (target().isEmpty())
        return fail(translate("Hot Folders", "Target file is not configured"));
    if (!m_setup.overwriteTargetFiles && somethingAt(target()) && !avoidOverwriting())
        return fail(translate("Hot Folders", "Can't find a free target name"));
    const QString target = this->target();
    // The child removes an existing target first: that would be the source.
    if (aux::isSameFile(m_setup.source, target))
        return fail(translate("Hot Folders", "Target file is the same as the source file"));

    appendLog(translate("Hot Folders", "Source file: %1").arg(m_setup.source));
    appendLog(translate("Hot Folders", "Target file: %1").arg(target));
    appendLog(translate("Hot Folders", "Preset file: %1").arg(preset));
    appendLog(blankLines);
    setStatus(Processing);

    if (const auto folder = m_setup.folder.lock())
        folder->notePendingOutput(target);
    const ImpositionProcessResult result = runImpositionSubprocess(m_setup.source, preset, target);
    if (const auto folder = m_setup.folder.lock())
        folder->noteOutput(target);

    setStatus(result.ok ? Done : Failed);
    if (!result.errors.isEmpty()) {
        appendLog(banner(translate("Hot Folders", "WARNING!")));
        appendLog(result.errors);
        appendLog(blankLines);
    }
    if (result.ok) {
        appendLog(translate("Hot Folders", "Source file was properly imposed"));
        appendLog(blankLines);
    }
    removeSource(result.ok);
    appendLog(banner(translate("Hot Folders", "Imposition log")));
    appendLog(result.output);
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
    const QString renamed = freeName(original);
    if (renamed.isEmpty())
        return false;
    appendLog(translate("Hot Folders", "Changing target file name to avoid overwriting:"));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- original target: %1").arg(original));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- new target: %1").arg(renamed));
    appendLog(blankLines);
    setTarget(renamed);
    return true;
}

void HotFolderJob::removeSource(bool imposed)
{
    if (!m_setup.deleteSourceFiles)
        return;
    if (!imposed)
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED"));
    else if (QFile::remove(m_setup.source))
        appendLog(translate("Hot Folders", "Source file removed as per the hot folder settings"));
    else
        appendLog(translate("Hot Folders", "ERROR REMOVING THE SOURCE FILE!"));
    appendLog(blankLines);
}
