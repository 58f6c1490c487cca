#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "tests/application/Folvane/LocalUsers.h"

namespace testserver_test {
class RpcClient;
}

namespace program_test {

// A hot folder of the list file as the view makes a new one, but named Inbox
// and watching `source` for PDFs imposed with `preset` into `target`. Other
// settings go under the file's keys ("skip-existing-files", "delay-sec", ...).
QVariantMap hotFolderEntry(const QString& source, const QString& target, const QString& preset);

// Polls the condition every 20 ms until it holds; false when it still does
// not after the limit.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

// The interface run as a child process without a display, in the test's home,
// as a print shop leaves it running: the hot-folder list file holds the
// folders, the hot-folders view is open and monitoring runs, every job
// imposed by a real child. Dialogs answer from an empty queue, so none waits.
// A run still going when the object goes is killed. Needs the test's
// QCoreApplication, through which the test server is called. A launcher (a
// program and its arguments, as "setpriv ... --") runs the program in its
// place, with the program's path and arguments after its own.
class MonitoringProgram
{
public:
    explicit MonitoringProgram(const QList<QVariantMap>& folders, const QStringList& arguments = {},
                               const QProcessEnvironment& environment = defaultEnvironment(),
                               const QStringList& launcher = {});
    // The program run as the user, who the test server then answers only.
    MonitoringProgram(const QList<QVariantMap>& folders, const LocalUser& user);
    ~MonitoringProgram();

    MonitoringProgram(const MonitoringProgram&) = delete;
    MonitoringProgram& operator=(const MonitoringProgram&) = delete;

    // The test's environment without a display.
    static QProcessEnvironment defaultEnvironment();

    // Empty once monitoring runs; otherwise why it does not.
    QString problem() const { return m_problem; }
    QProcess& process() { return m_process; }
    // The run's process, also once it has ended.
    qint64 pid() const { return m_pid; }
    // The processes the run has started, and those they started, that still
    // run: the jobs' children. Found by the mark of the run in the
    // environment they inherit, not by their parent, so that after the run
    // has ended they are what it left behind.
    QList<qint64> children() const;
    // Those of the children that impose a job: all but the steps helper.
    QList<qint64> impositions() const;
    // A job's child, once one runs; -1 when none did within a minute.
    qint64 jobChild() const;

    // A test-server call; its reply object.
    QJsonObject call(const QString& method, const QJsonArray& params = {});
    // A property of the item at the path below the main window, as text; empty
    // when there is no such item.
    QString property(const QString& itemPath, const QString& name);
    // The status the job list shows in that row (0 waiting, 1 processing,
    // 2 done, 3 error), -1 while the row is not shown; and the row's log, which
    // selecting it shows. The view reads them apart: a test that reads a
    // job's reason waits for it in the log, not for the status alone.
    int jobStatus(int row);
    QString jobLog(int row);
    // What the job list says of the first folder; empty while it says nothing.
    QString folderProblem();
    // True once the first jobs of the list have ended, done or failed, within
    // two minutes.
    bool jobsEnded(int jobs);

    // Presses the view's Stop; true once monitoring has ended within the limit.
    bool stopWithin(std::chrono::milliseconds limit);

    // What the run's dialogs were asked, oldest first.
    static QList<QJsonObject> dialogs();

    // Asks the run to quit through the test server; true when it ended within
    // the limit. A run that did not is killed.
    bool quitWithin(std::chrono::milliseconds limit);

private:
    void start(const QStringList& command, const QProcessEnvironment& environment);
    QString startMonitoring();
    // True once the button that ends monitoring reads the text within the
    // limit: Stop while monitoring runs, Close once it has ended.
    bool closeButtonReads(const QString& text, std::chrono::milliseconds limit);

    QProcess m_process;
    qint64 m_pid = 0;
    // Set in the run's environment.
    const QString m_mark;
    // The user the test server takes the test's calls for.
    uid_t m_caller = 0;
    std::unique_ptr<testserver_test::RpcClient> m_server;
    QString m_problem;
};

// A test of the monitoring program: the application object it needs, and the
// paths of an input and an output folder, not made yet, in a temporary folder.
class MonitoringTest : public ::testing::Test
{
protected:
    int argc = 1;
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    QTemporaryDir folder;
    const QString input = folder.filePath("in");
    const QString output = folder.filePath("out");
};

} // namespace program_test
