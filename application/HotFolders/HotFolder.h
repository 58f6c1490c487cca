#pragma once

#include "application/Batch/FileState.h"

#include <QHash>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class HotFolderJob;
class QFileSystemWatcher;

using HotFolderJobPtr = std::shared_ptr<HotFolderJob>;
Q_DECLARE_METATYPE(HotFolderJobPtr)

// One entry of the hot-folder list: a watched source folder with what its
// PDFs need to be imposed unattended. Made and changed on the interface
// thread; a job reads the settings only through the copies it was made with.
class HotFolder : public QObject, public std::enable_shared_from_this<HotFolder>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString preset READ preset WRITE setPreset NOTIFY changed)
    Q_PROPERTY(QString sourceFolder READ sourceFolder WRITE setSourceFolder NOTIFY changed)
    Q_PROPERTY(QString sourceMask READ sourceMask WRITE setSourceMask NOTIFY changed)
    Q_PROPERTY(QString targetFolder READ targetFolder WRITE setTargetFolder NOTIFY changed)
    Q_PROPERTY(QString targetTemplate READ targetTemplate WRITE setTargetTemplate NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool skipExistingFiles READ skipExistingFiles WRITE setSkipExistingFiles NOTIFY changed)
    Q_PROPERTY(bool deleteSourceFiles READ deleteSourceFiles WRITE setDeleteSourceFiles NOTIFY changed)
    Q_PROPERTY(bool overwriteTargetFiles READ overwriteTargetFiles WRITE setOverwriteTargetFiles NOTIFY changed)
    Q_PROPERTY(bool sourceMaskIsRegex READ sourceMaskIsRegex WRITE setSourceMaskIsRegex NOTIFY changed)
    Q_PROPERTY(bool localPresets READ localPresets WRITE setLocalPresets NOTIFY changed)
    Q_PROPERTY(int delaySec READ delaySec WRITE setDelaySec NOTIFY changed)

public:
    // The thirteen settings as the list file stores them.
    struct Settings
    {
        QString name;
        QString preset;
        QString sourceFolder;
        QString sourceMask;
        QString targetFolder;
        QString targetTemplate;
        bool enabled = true;
        bool skipExistingFiles = true;
        bool deleteSourceFiles = false;
        bool overwriteTargetFiles = true;
        bool sourceMaskIsRegex = false;
        bool localPresets = false;
        int delaySec = 0;
    };

    HotFolder();
    ~HotFolder() override;

    QString name() const { return m_settings.name; }
    QString preset() const { return m_settings.preset; }
    QString sourceFolder() const { return m_settings.sourceFolder; }
    QString sourceMask() const { return m_settings.sourceMask; }
    QString targetFolder() const { return m_settings.targetFolder; }
    QString targetTemplate() const { return m_settings.targetTemplate; }
    bool enabled() const { return m_settings.enabled; }
    bool skipExistingFiles() const { return m_settings.skipExistingFiles; }
    bool deleteSourceFiles() const { return m_settings.deleteSourceFiles; }
    bool overwriteTargetFiles() const { return m_settings.overwriteTargetFiles; }
    bool sourceMaskIsRegex() const { return m_settings.sourceMaskIsRegex; }
    bool localPresets() const { return m_settings.localPresets; }
    int delaySec() const { return m_settings.delaySec; }

    void setName(const QString& name);
    void setPreset(const QString& preset);
    void setSourceFolder(const QString& sourceFolder);
    void setSourceMask(const QString& sourceMask);
    void setTargetFolder(const QString& targetFolder);
    void setTargetTemplate(const QString& targetTemplate);
    void setEnabled(bool enabled);
    void setSkipExistingFiles(bool skipExistingFiles);
    void setDeleteSourceFiles(bool deleteSourceFiles);
    void setOverwriteTargetFiles(bool overwriteTargetFiles);
    void setSourceMaskIsRegex(bool sourceMaskIsRegex);
    void setLocalPresets(bool localPresets);
    // Below 0 stores 0.
    void setDelaySec(int delaySec);

    // The settings under their keys in the list file.
    QVariantMap toMap() const;
    // Takes the settings of a list-file entry, leniently, without signals.
    void fromMap(const QVariantMap& map);

    // The names of the plain, visible files directly in the source folder
    // whose whole name matches the wildcard filter in any letter case, sorted
    // by character code.
    QStringList listFiles(const QString& nameFilter) const;
    // The names of the source folder's files that the mask selects, sorted.
    QStringList matchingFiles() const;
    // Where the output of the source file of that name goes.
    QString targetPath(const QString& sourceFileName) const;

    // The job for the file of that name in the source folder, due after the
    // delay from now.
    HotFolderJobPtr makeJob(const QString& fileName);

    // The source folder's names seen already.
    QStringList knownFiles() const;
    // A job is about to write this target: while it does, a scan takes the
    // file for no new source, even before noteOutput.
    void notePendingOutput(const QString& target);
    // A job has written this target: a target in the source folder stays
    // known, so that the folder's own output is never imposed again.
    void noteOutput(const QString& target);
    // The job failed, having found its source as `seen`: once the file is no
    // longer so, it becomes a new job. A file that went and came back while
    // the job ran has a newer job already.
    void noteFailure(const HotFolderJob& job, const FileState& seen);

    // Empty when monitoring can start; otherwise "Error in '<name>': ...".
    // Creates a missing target folder.
    QString validate() const;
    // Watches the source folder of an enabled folder; without skipExistingFiles
    // the files present now become jobs at once.
    void startMonitoring();
    // Every matching file not known yet, and every one that changed since its
    // job failed, becomes a job (newJob).
    void scan();
    void stopMonitoring();

signals:
    void newJob(HotFolderJobPtr job);
    void changed();

private:
    template <class T>
    void assign(T Settings::*setting, const T& value);
    // The absolute path of the source folder's file of that name.
    QString sourcePath(const QString& fileName) const;
    // The target's file name when the target lies in the source folder.
    QString nameInSourceFolder(const QString& target) const;
    // On the interface thread: watches the file of a failed job, which the
    // folder's watch does not report when it is rewritten in place, and
    // scans for a change made before.
    void watchFailedFile(const QString& path);
    // The next three with the known files' lock held.
    void makeJobFor(const QString& name);
    bool changedSinceItsJobFailed(const QString& name);
    // Forgets the jobs of the files that are no longer in the list.
    void forgetFilesGone(const QStringList& files);

    Settings m_settings;
    // Taken by the scan on the interface thread and by the job notes on the
    // monitor worker; before the controller's queue lock, never after it.
    mutable QMutex m_knownFilesLock;
    QStringList m_knownFiles;
    // Targets of jobs under way in the source folder; one entry per job.
    QStringList m_pendingOutputs;
    // For each file that became a job: its latest job and, when that job
    // failed, the file as the job found it.
    struct FileJob
    {
        std::weak_ptr<HotFolderJob> latest;
        std::optional<FileState> failedAs;
    };
    QHash<QString, FileJob> m_fileJobs;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
