#pragma once

#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/HotFolderJobList.h"
#include "application/HotFolders/HotFolderListFile.h"
#include "application/HotFolders/MonitorTiming.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>

class MonitorWorker;

// The object behind the hot-folders view: owns the hot-folder list, read from
// its file when made and written at start and dispose; while monitoring, it
// turns the new files of the enabled folders into jobs and runs the due ones,
// one child process after another, on a thread of its own (MonitorWorker). Made
// without a parent for each opening of the view and owned by its QML engine;
// the view calls dispose before releasing it. A refused start raises a
// JavaScript error in that engine.
class HotFoldersController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(HotFolderJobList* jobs READ jobs CONSTANT)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit HotFoldersController(MonitorTiming timing = {});
    // Does what dispose does, then stops watching the folders.
    ~HotFoldersController() override;

    // Each a HotFolder*; the controller keeps owning them.
    QVariantList folders() const;
    // Every job of this monitoring run.
    HotFolderJobList* jobs() { return &m_jobs; }
    bool running() const { return m_running; }

    // Stops a running worker and waits until it has ended (a running child is
    // ended at once), for a few seconds at most: a job whose share does not
    // answer is left to the steps helper. Then writes the list.
    Q_INVOKABLE void dispose();
    // Empty when monitoring of the folder can start; otherwise "Error in
    // '<name>': ...". Creates a missing target folder. On a thread that may
    // wait on the folders.
    static QString validate(const HotFolder::Settings& settings);
    // "Error in '<name>': <problem>".
    static QString validationError(const HotFolder::Settings& settings, const QString& problem);
    // Appends a folder with the defaults and a numbered name; returns its index.
    Q_INVOKABLE int addHotFolder();
    Q_INVOKABLE void removeHotFolder(QObject* hf);
    // Writes the list, checks it and starts monitoring.
    Q_INVOKABLE void start();
    // Makes no new jobs and ends the child of the job under way at once, which
    // fails that job; then monitoring ends.
    Q_INVOKABLE void stop();

signals:
    // The worker's end, delivered queued on the interface thread.
    void setRunning(bool r, QPrivateSignal);
    void foldersChanged();
    void runningChanged();

private slots:
    void applyRunning(bool r);
    void enqueueJob(HotFolderJobPtr job);

private:
    void load();
    void save();
    // The reason start is refused; empty when it may go on.
    QString listProblem() const;
    // The first folder's problem in list order, the folders checked by the
    // steps helper for no longer than timing.notAnswering.
    QString foldersProblem() const;
    bool workerRunning() const;
    void stopWatching();
    // Tells the folders of that name whether their jobs' shares answer.
    void showJobsAnswering(const QString& folderName, bool answering);

    const MonitorTiming m_timing;
    HotFolderList m_folders;
    HotFolderListFile m_listFile;
    HotFolderJobList m_jobs;
    bool m_running = false;
    std::shared_ptr<MonitorWorker> m_worker;
};
