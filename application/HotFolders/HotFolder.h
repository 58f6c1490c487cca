#pragma once

#include "application/HotFolders/MonitorTiming.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class HotFolderJob;
class HotFolderMonitor;

// The name as it is when it ends with ".pdf" in any letter case, else with
// ".pdf" added: a target's name, a source mask's.
QString withPdfSuffix(const QString& name);

using HotFolderJobPtr = std::shared_ptr<HotFolderJob>;
Q_DECLARE_METATYPE(HotFolderJobPtr)

// One entry of the hot-folder list: a watched source folder with what its
// PDFs need to be imposed unattended. Made and changed on the interface
// thread; a job reads the settings only through the copies it was made with.
// Its monitor lists and watches the folder, makes the jobs, and tells the view
// why it cannot (sourceProblem); the controller checks the settings.
class HotFolder : public QObject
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

    const Settings& settings() const { return m_settings; }

    // The settings under their keys in the list file.
    QVariantMap toMap() const;
    // Takes the settings of a list-file entry, leniently, without signals.
    void fromMap(const QVariantMap& map);

    // Where the output of the source file of that name goes.
    QString targetPath(const QString& sourceFileName) const;

    // The absolute path of the source folder's file of that name.
    QString sourcePath(const QString& fileName) const;

    // Empty while the source folder is read; otherwise why monitoring cannot
    // see its files (the folder is missing or cannot be read).
    QString sourceProblem() const;

    // What the folder's monitor does and knows (HotFolderMonitor).
    void startMonitoring(const MonitorTiming& timing = {});
    // Waits for the first listing until the deadline, for no longer than
    // timing.notAnswering in the other.
    void startMonitoring(const MonitorTiming& timing, const QDeadlineTimer& firstListing);
    void scan();
    void stopMonitoring();
    void showJobsAnswering(bool answering);
    QStringList knownFiles() const;
    HotFolderMonitor& monitor() const { return *m_monitor; }

signals:
    void newJob(HotFolderJobPtr job);
    void changed();
    void sourceProblemChanged();
    // What the source folder held when the last scan was asked for has been
    // taken.
    void scanned();

private:
    template <class T>
    void assign(T Settings::*setting, const T& value);

    Settings m_settings;
    std::unique_ptr<HotFolderMonitor> m_monitor;
};

// The settings as the steps helper is handed them.
QDataStream& operator<<(QDataStream& stream, const HotFolder::Settings& settings);
QDataStream& operator>>(QDataStream& stream, HotFolder::Settings& settings);
