#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

class BatchJob;
class Worker;

// The object behind the batch view: imposes a list of source PDFs with one
// preset into one output folder, one child process after another, each job
// handed by a worker of its own to the steps helper (Worker), so that the
// program's end never waits on a job's files. Made
// without a parent for each opening of the view and owned by its QML engine;
// the view calls dispose before releasing it. A refused start raises a
// JavaScript error in that engine.
class BatchModeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString presetPath READ presetPath WRITE setPresetPath NOTIFY presetPathChanged)
    Q_PROPERTY(QString outputFolder READ outputFolder WRITE setOutputFolder NOTIFY outputFolderChanged)
    Q_PROPERTY(QString outputTemplate READ outputTemplate WRITE setOutputTemplate NOTIFY outputTemplateChanged)
    Q_PROPERTY(QStringList sourceFiles READ sourceFiles WRITE setSourceFiles NOTIFY sourceFilesChanged)
    Q_PROPERTY(QVariantList jobs READ jobs NOTIFY jobsChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    // Starts from the batch settings of the last batch started.
    BatchModeController();
    // Ends a running batch as dispose does.
    ~BatchModeController() override;

    QString presetPath() const { return m_presetPath; }
    QString outputFolder() const { return m_outputFolder; }
    QString outputTemplate() const { return m_outputTemplate; }
    QStringList sourceFiles() const { return m_sourceFiles; }
    // The jobs of the last batch started, each a BatchJob*; the controller
    // keeps owning them.
    QVariantList jobs() const;
    bool running() const { return m_running; }

    void setPresetPath(const QString& presetPath);
    void setOutputFolder(const QString& outputFolder);
    void setOutputTemplate(const QString& outputTemplate);
    void setSourceFiles(const QStringList& sourceFiles);

    // Stops a running batch and waits until its worker has ended: the child of
    // the job under way is ended at once. A job that waits on a share that
    // does not answer is waited for a few seconds, then left to the helper.
    Q_INVOKABLE void dispose();
    // Checks the set-up, remembers it in the settings and starts the batch.
    Q_INVOKABLE void start();
    // Ends the child of the job under way at once, which fails that job, and
    // starts no further one.
    Q_INVOKABLE void stop();
    // Forgets the jobs of the last batch.
    Q_INVOKABLE void clearJobs();
    // The file a dropped URL names, by its bytes (aux::localPathOfUrl).
    Q_INVOKABLE QString localPathOfUrl(const QUrl& url) const;

signals:
    void presetPathChanged();
    void outputFolderChanged();
    void outputTemplateChanged();
    void sourceFilesChanged();
    void jobsChanged();
    void runningChanged();
    // The worker's end, delivered queued on the interface thread.
    void setRunning(bool r, QPrivateSignal);

private slots:
    void applyRunning(bool r);

private:
    using JobList = std::vector<std::shared_ptr<BatchJob>>;

    bool workerRunning() const;
    JobList makeJobs(const QString& outputPath, const QString& nameTemplate) const;

    QString m_presetPath;
    QString m_outputFolder;
    QString m_outputTemplate;
    QStringList m_sourceFiles;
    bool m_running = false;
    JobList m_jobs;
    std::shared_ptr<Worker> m_worker;
};
