#include "application/HotFolders/HotFolderJob.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "application/Basics/RemoveIfUnchanged.h"
#include "application/Basics/Translate.h"
#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/HotFolderMonitor.h"
#include "application/HotFolders/StepThread.h"
#include "application/HotFolders/WholePdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <optional>

HotFolderJob::HotFolderJob(HotFolderJobSetup setup)
    : m_setup(std::move(setup))
    , m_timestamp(m_setup.due.toLocalTime().toString(QStringLiteral("hh:mm:ss")))
    , m_sourceSettling(sourceBytes(), m_setup.sourceState, QDateTime::currentDateTimeUtc())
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

QByteArray HotFolderJob::sourceBytes() const
{
    if (m_setup.sourceName.isEmpty())
        return QFile::encodeName(m_setup.source);
    return QFile::encodeName(QFileInfo(m_setup.source).path()) + '/' + m_setup.sourceName;
}

aux::OpenedFile HotFolderJob::openPreset(QString& path) const
{
    if (m_setup.localPresets) {
        // Whoever drops the file brings its preset; its scripts run under the
        // bounds every script has.
        aux::OpenedFile local = aux::openToRead(sourceBytes() + localPresetSuffix);
        if (local.problem != aux::FileProblem::Missing) {
            path = m_setup.source + QLatin1String(localPresetSuffix);
            return local;
        }
    }
    path = m_setup.folderPreset;
    return aux::openToRead(path);
}

bool HotFolderJob::sourceReady(const QDateTime& now, const MonitorTiming& timing)
{
    switch (m_sourceSettling.look(now, timing)) {
    case FileSettling::Verdict::Ready:
        return true;
    case FileSettling::Verdict::NoPdf:
        // In the words its child would refuse it with.
        m_sourceRefusal =
            QString::fromStdString(mupdf::loadFailure(m_setup.source.toStdString(), mupdf::LoadError::Format));
        return true;
    case FileSettling::Verdict::Incomplete:
        // Imposing it would give part of the job, which someone may still be writing.
        m_sourceRefusal =
            translate("Hot Folders", "Source file is incomplete: it stopped changing before it was a whole PDF");
        return true;
    case FileSettling::Verdict::Waiting:
        break;
    }
    if (const std::optional<QDateTime> changed = m_sourceSettling.newWaitForTheEnd()) {
        appendLog(translate("Hot Folders", "Waiting for the end of the PDF: the source file may still be written; it "
                                           "last changed at %1")
                      .arg(changed->toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }
    return false;
}

void HotFolderJob::run(const std::atomic_bool* stop, StepPace* pace)
{
    MonitorNotes* const notes = m_setup.notes.get();
    JobRecipe recipe;
    recipe.openSource = [this] { return m_sourceSettling.take(); };
    recipe.sourcePath = m_setup.source;
    // The source as the job holds it: a file unlike it is a new job for the
    // folder. One the job cannot open counts as the folder's listing saw it,
    // so that it is no new job until it changes.
    recipe.sourceTaken = [this, notes](const std::optional<FileState>& taken) {
        if (notes)
            notes->noteJobBegun(*this, taken);
        return m_sourceRefusal;
    };
    recipe.openPreset = [this](QString& path) { return openPreset(path); };
    recipe.target = target();
    recipe.choice.overwrite = m_setup.overwriteTargetFiles;
    recipe.choice.renamed = [this](const QString& from, const QString& to) { renameTarget(from, to); };
    recipe.whole = [this](int output) { return isWholePdf(output, target()); };
    if (pace) {
        recipe.childStarts = [pace] { pace->childStarts(); };
        recipe.childEnded = [pace] { pace->childEnded(); };
    }
    if (notes) {
        recipe.outputPending = [this, notes](int output, const QByteArray& name) {
            notes->notePendingOutput(*this, output, name);
        };
        recipe.outputDone = [this, notes](int output, const QByteArray& name, const FileState& written) {
            notes->noteOutput(*this, output, name, written);
        };
    }
    recipe.afterwards = [this](const JobOutcome& outcome, aux::OpenedFile& source) {
        if (outcome.imposed && !outcome.child.sourceRepaired) {
            appendLog(translate("Hot Folders", "Source file was properly imposed"));
            appendLog(blankLines);
        }
        removeSource(source, outcome);
    };
    recipe.outputTitle = translate("Hot Folders", "Imposition log");
    runJobRecipe(*this, recipe, stop);
}

void HotFolderJob::renameTarget(const QString& from, const QString& to)
{
    appendLog(translate("Hot Folders", "Changing target file name to avoid overwriting:"));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- original target: %1").arg(from));
    appendLog(QLatin1Char(' ') + translate("Hot Folders", "- new target: %1").arg(to));
    appendLog(blankLines);
    {
        QMutexLocker lock(&m_targetLock);
        m_setup.target = to;
    }
    emit targetChanged();
}

void HotFolderJob::removeSource(aux::OpenedFile& source, const JobOutcome& outcome)
{
    if (!m_setup.deleteSourceFiles)
        return;
    if (!outcome.imposed) {
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS THE IMPOSITION HAS FAILED"));
        appendLog(blankLines);
        return;
    }
    // The output may lack what the repair lost: whoever checks it needs the source.
    if (outcome.child.sourceRepaired) {
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS IT WAS DAMAGED AND REPAIRED"));
        appendLog(blankLines);
        return;
    }
    // The name held something else by the time the file was open.
    const aux::Removal removal = source.entry ? aux::removeIfUnchanged(source.folder.get(), source.name, *source.entry,
                                                                       std::move(source.descriptor))
                                              : aux::Removal{aux::Removal::Outcome::Changed, {}, {}};
    switch (removal.outcome) {
    case aux::Removal::Outcome::Removed:
        appendLog(translate("Hot Folders", "Source file removed as per the hot folder settings"));
        break;
    case aux::Removal::Outcome::Changed:
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS ANOTHER FILE OR VERSION OF IT HAS TAKEN ITS "
                                           "NAME SINCE IT WAS OPENED"));
        break;
    case aux::Removal::Outcome::StillWritten:
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS SOMEONE STILL HAS IT OPEN FOR WRITING"));
        break;
    case aux::Removal::Outcome::Gone:
        appendLog(translate("Hot Folders", "SOURCE FILE IS NOT DELETED AS IT IS GONE FROM ITS FOLDER"));
        break;
    case aux::Removal::Outcome::Failed:
        appendLog(translate("Hot Folders", "ERROR REMOVING THE SOURCE FILE!"));
        appendLog(removal.reason);
        break;
    }
    if (!removal.putBackAs.isEmpty()) {
        const QString keptAt =
            QDir::toNativeSeparators(QFileInfo(m_setup.source).dir().filePath(QFile::decodeName(removal.putBackAs)));
        if (removal.outcome == aux::Removal::Outcome::Failed)
            appendLog(translate("Hot Folders", "The source file is kept as %1").arg(keptAt));
        else
            appendLog(translate("Hot Folders",
                                "Another file took the source's name meanwhile; the file the name held before is "
                                "kept as %1")
                          .arg(keptAt));
    }
    appendLog(blankLines);
}
