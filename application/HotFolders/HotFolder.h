#pragma once

#include "application/Batch/FileState.h"
#include "application/HotFolders/FolderListing.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QHash>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <vector>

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
    Q_PROPERTY(QString sourceProblem READ sourceProblem NOTIFY sourceProblemChanged)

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

    // The visible entries directly in the source folder whose whole name
    // matches the wildcard filter in any letter case, sorted by character
    // code; the folder's regular files (or links to them) among them.
    FolderListing listFiles(const QString& nameFilter) const;
    // The entries of the source folder that the mask selects.
    FolderListing matchingFiles() const;
    // Where the output of the source file of that name goes.
    QString targetPath(const QString& sourceFileName) const;

    // The job for the file of that name in the source folder, due after the
    // delay from now.
    HotFolderJobPtr makeJob(const QString& fileName);

    // The source folder's names seen already, sorted.
    QStringList knownFiles() const;
    // A job is about to write this target: while it does, a scan takes the
    // file for no new source, even before noteOutput.
    void notePendingOutput(const QString& target);
    // A job has ended; when it wrote this target, a target in the source
    // folder stays known as it is now, so that the folder's own output is
    // never imposed again.
    void noteOutput(const QString& target, bool written);
    // The job begins with its source as `seen`: from now on a file of its
    // name that is not so is a new one, and a new job.
    void noteJobBegun(const HotFolderJob& job, const FileState& seen);

    // Empty while the source folder is read; otherwise why monitoring cannot
    // see its files (the folder is missing or cannot be read).
    QString sourceProblem() const { return m_sourceProblem; }

    // Empty when monitoring can start; otherwise "Error in '<name>': ...".
    // Creates a missing target folder.
    QString validate() const;
    // Watches the source folder of an enabled folder; without skipExistingFiles
    // the files present now become jobs at once. Besides when the watcher
    // reports a change, the folder is listed every timing.folderLook.
    void startMonitoring(const MonitorTiming& timing = {});
    // Lists the source folder. A file not known yet, or unlike the one known
    // under its name, becomes a job (newJob); a listing that fails changes
    // nothing. A folder that came back, or was replaced, is watched anew.
    void scan();
    void stopMonitoring();

signals:
    void newJob(HotFolderJobPtr job);
    void changed();
    void sourceProblemChanged();

private:
    template <class T>
    void assign(T Settings::*setting, const T& value);
    // The absolute path of the source folder's file of that name.
    QString sourcePath(const QString& fileName) const;
    // The target's file name when the target lies in the source folder.
    QString nameInSourceFolder(const QString& target) const;
    // The next two with the known files' lock held.
    // The new job for a listed file that is not known yet, or is unlike the
    // one known under its name; null for a known one.
    HotFolderJobPtr jobFor(const ListedEntry& file);
    // Forgets the files no longer in the folder, every file of a folder made
    // again among them, but those whose job has not begun: they may come back
    // before it does.
    void forgetFilesGone(const FolderListing& listing, bool folderMadeAgain);
    // Watches the listed folder unless the watcher still watches it.
    void watch(bool folderMadeAgain);
    // Logs each entry that is no file once.
    void reportOthers(const std::vector<ListedEntry>& others);
    void showSourceProblem(const QString& problem);

    Settings m_settings;
    // Taken by the scan on the interface thread and by the job notes on the
    // monitor worker; a leaf: the scan emits newJob once it has let go.
    mutable QMutex m_knownFilesLock;
    // A file seen in the source folder, by its name.
    struct KnownFile
    {
        FileState state;
        // The job made for the file, until it begins: meanwhile `state`
        // follows the file, which may still be arriving. Once it has begun,
        // and for a file known without a job, a file unlike `state` is a new
        // one.
        std::weak_ptr<HotFolderJob> waitingJob;
    };
    QHash<QString, KnownFile> m_knownFiles;
    // The files present at the start, to be known without jobs at the first
    // listing that succeeds.
    bool m_skipListedFiles = false;
    // Targets of jobs under way in the source folder, with their number of jobs.
    QHash<QString, int> m_pendingOutputs;
    // The entries that are no file, as they were when they were logged.
    QHash<QString, FileState> m_reportedOthers;
    QString m_sourceProblem;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    // The folder of the last listing that succeeded since monitoring began,
    // and whether a listing found it missing since.
    FileState m_listedFolder;
    bool m_folderWentMissing = false;
    // Lists the folder soon after each report of the watcher, once for many.
    QTimer m_scanSoon;
    QTimer m_lookAgain;
};
