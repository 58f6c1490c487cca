#pragma once

#include "application/Batch/ImpositionJob.h"
#include "application/Batch/JobRecipe.h"
#include "application/HotFolders/FileSettling.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

class MonitorNotes;
class StepPace;

// What a job copies from its hot folder when the file is detected: changing
// or removing the folder later leaves a queued job as it is.
struct HotFolderJobSetup
{
    QString hotFolderName;
    QString source;
    // The source's name as its folder holds it, which need not be valid UTF-8.
    QByteArray sourceName;
    // The source as its folder's listing saw it.
    FileState sourceState;
    QString target;
    QString folderPreset;
    bool localPresets = false;
    // The source's local preset was in the folder when the source was listed.
    bool localPresetListed = false;
    // UTC.
    QDateTime due;
    bool deleteSourceFiles = false;
    bool overwriteTargetFiles = true;
    // What the job tells its folder's monitor.
    std::shared_ptr<MonitorNotes> notes;
};

// One file that arrived in a hot folder: imposed by a child process when the
// monitor worker runs it, once, with a status and a log for the view. Made on
// the interface thread; run on the worker.
class HotFolderJob : public ImpositionJob
{
    Q_OBJECT
    Q_PROPERTY(QString hotFolderName READ hotFolderName CONSTANT)
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString target READ target NOTIFY targetChanged)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)

public:
    explicit HotFolderJob(HotFolderJobSetup setup);

    QString hotFolderName() const { return m_setup.hotFolderName; }
    // The due time of detection in local time, "hh:mm:ss".
    QString timestamp() const { return m_timestamp; }
    QString source() const { return m_setup.source; }
    QString target() const;
    // The preset's name: a local preset's whole file name, else the file
    // name without its last suffix. Asks the file system nothing: the view
    // reads it on the interface thread.
    QString presetName() const;

    // When the folder's delay has passed and the monitor worker may run the
    // job (UTC).
    QDateTime due() const { return m_setup.due; }
    // The local preset beside the source when the folder uses them and the
    // listing found one, else the folder's preset. Which preset the job uses
    // is decided as it runs, and its log names it.
    QString presetPath() const;
    // True when the job may run: its source has settled with the end of a
    // PDF, or as no PDF, or stayed without the end for so long that the job
    // is to fail. Reads the source's start and end. While the source waits
    // for the end of a PDF, the log says so, once for each state of the file.
    // Called by the monitor worker only.
    bool sourceReady(const QDateTime& now, const MonitorTiming& timing);

    // Runs the steps every job takes (JobRecipe) on the source as its last
    // settling look opened it, and records the outcome; returns when the
    // child has ended, which `stop` ends at once. The source is deleted only
    // after a whole output of an unchanged, undamaged source, and only while
    // its name still holds the very file imposed; a failed child's output is
    // kept beside the target, which changes only when the job succeeds. The
    // job tells its folder what it saw of the source as it began. Tells the
    // pace when its child starts and ends. Throws nothing.
    void run(const std::atomic_bool* stop = nullptr, StepPace* pace = nullptr);

signals:
    void targetChanged();

private:
    // The source's path as the system has it.
    QByteArray sourceBytes() const;
    // The local preset when the folder uses them and one is there, else the
    // folder's preset, opened; `path` gets its path.
    aux::OpenedFile openPreset(QString& path) const;
    // Takes the new name in the log and for the view.
    void renameTarget(const QString& from, const QString& to);
    // Deletes the source, as the job held it, after the imposition when the
    // folder asks for it; the source is let go then.
    void removeSource(aux::OpenedFile& source, const JobOutcome& outcome);

    HotFolderJobSetup m_setup;
    const QString m_timestamp;
    FileSettling m_sourceSettling;
    // Why the source, as its settling found it, is not to be imposed; empty
    // when it is. Read and written by the worker only.
    QString m_sourceRefusal;
    // The target is renamed on the worker while the view reads it.
    mutable QMutex m_targetLock;
};
