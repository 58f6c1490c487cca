#pragma once

#include "application/HotFolders/HotFolderJobSetup.h"
#include "application/HotFolders/HotFolderJobSteps.h"
#include "application/HotFolders/MonitorTiming.h"
#include "application/Jobs/ImpositionJob.h"
#include "application/Steps/HandedStep.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <mutex>

class MonitorNotes;

// One file that arrived in a hot folder: imposed by a child process once, when
// the monitor worker hands its steps to the steps helper, with a status and a
// log for the view, which its steps report. Made on the interface thread.
class HotFolderJob : public ImpositionJob
{
    Q_OBJECT
    Q_PROPERTY(QString hotFolderName READ hotFolderName CONSTANT)
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(QString target READ target NOTIFY targetChanged)
    Q_PROPERTY(QString presetName READ presetName CONSTANT)

public:
    // The notes reach the folder's monitor; a job without them tells no one.
    explicit HotFolderJob(HotFolderJobSetup setup, std::shared_ptr<MonitorNotes> notes = {});
    // The helper lets go of what it holds of the job's source.
    ~HotFolderJob() override;

    QString hotFolderName() const { return m_setup.hotFolderName; }
    // The due time of detection in local time, "hh:mm:ss".
    QString timestamp() const { return m_timestamp; }
    QString source() const { return m_setup.source; }
    QString target() const override;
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

    // Hands the steps helper a look at the source, which tells whether the
    // job may run (mayRun): its source has settled with the end of a PDF, or
    // as no PDF, or stayed without the end for so long that the job is to
    // fail. Reads the source's start and end. While the source waits for the
    // end of a PDF, the log says so, once for each state of the file. Throws
    // std::runtime_error when no helper can be had.
    HandedStep<LookAtSource> handLook(const QDateTime& now, const MonitorTiming& timing);
    // True when the look ended telling that the job may run.
    static bool mayRun(const HandedStep<LookAtSource>& look);
    // Hands the steps helper the steps every job takes (JobRecipe) on the
    // source as its last look opened it: they report here, and to the
    // folder's monitor, and end when the child has, which stopping the step
    // ends at once. The source is deleted only after a whole output of an
    // unchanged, undamaged source, and only while its name still holds the
    // very file imposed; a failed child's output is kept beside the target,
    // which changes only when the job succeeds. Throws std::runtime_error when
    // no helper can be had.
    HandedStep<RunHotFolderJob> handRun();

signals:
    void targetChanged();

private:
    // The reports of its steps.
    using JobReport::take;
    void take(const RunHotFolderJob::TargetRenamed& report);
    void take(const RunHotFolderJob::PendingOutput& report);
    void take(const RunHotFolderJob::OutputDone& report);
    void take(const RunHotFolderJob::JobBegun& report);
    void take(const RunHotFolderJob::SourcePutBack& report);

    // Tells the helper's record of the job's source from another job's.
    const quint64 m_id;
    // UTC, when the job was made: the source has been the same since.
    const QDateTime m_made;
    HotFolderJobSetup m_setup;
    const std::shared_ptr<MonitorNotes> m_notes;
    const QString m_timestamp;
    // The helper holds what it looked at of the source.
    bool m_looked = false;
    // The target is renamed as the job's steps report while the view reads it.
    mutable std::mutex m_targetLock;
};
