/*
 * Runs the interface as a child process and drives it through its test server until it monitors
 * hot folders. A constructor first writes the settings and the folder list, then start() launches
 * the program and startMonitoring() works through the view; a failure is kept as text in m_problem
 * rather than thrown. Later questions about rows, logs and buttons go through call(), and waits
 * poll with waitUntil(). Processes are found without the server, by a mark in their environment,
 * so that also works after the run has ended.
 */
#include "tests/application/Folvane/MonitoringProgram.h"

#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Jobs/ChildProcesses.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/DialogLog.h"

#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/HotFolderListFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QThread>
#include <QUuid>

#include <sys/fsuid.h>

using namespace std::chrono_literals;

namespace program_test {

namespace {

const QString window = QStringLiteral("mainWindow");

// The hot-folder list, and settings that keep anything of the run from
// leaving the machine.
void writeRunFiles(const QList<QVariantMap>& folders)
{
    QSettings settings(QStringLiteral("Quillmoor"), QStringLiteral("Folvane"));
    settings.setValue(QStringLiteral("CheckUpdatesDisabled"), true);
    settings.setValue(QStringLiteral("UpdateServiceUrl"), QStringLiteral("http://127.0.0.1:9/"));
    settings.sync();
    QJsonArray list;
    for (const QVariantMap& folder : folders)
        list.append(QJsonObject::fromVariantMap(folder));
    QFile file(hotFoldersFilePath());
    // Truncating replaces the list of an earlier run. The file is closed when the function
    // returns, so the list is on disk before the program starts.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(list).toJson());
}

// The variable whose value is a mark of its own for each run.
const QString markName = QStringLiteral("FOLVANE_TEST_RUN");

} // namespace

QVariantMap hotFolderEntry(const QString& source, const QString& target, const QString& preset)
{
    // The defaults supply the keys a test does not set; insert() replaces a value already there,
    // so a caller can override further keys in the same way.
    QVariantMap folder = HotFolder().toMap();
    folder.insert(QStringLiteral("name"), QStringLiteral("Inbox"));
    folder.insert(QStringLiteral("source-folder"), source);
    folder.insert(QStringLiteral("target-folder"), target);
    folder.insert(QStringLiteral("preset"), preset);
    return folder;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QElapsedTimer waited;
    waited.start();
    // The condition is asked before the time is looked at, so it runs at least once even with a
    // limit of zero. The limit does not interrupt a condition that is slow itself.
    while (!condition()) {
        if (waited.elapsed() >= limit.count())
            return false;
        QThread::msleep(20);
    }
    return true;
}

MonitoringProgram::MonitoringProgram(const QList<QVariantMap>& folders, const QStringList& arguments,
                                     const QProcessEnvironment& environment, const QStringList& launcher)
    : m_mark(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    writeRunFiles(folders);
    // Without a launcher the program's path comes first and is what start() executes. With
    // {"/bin/sh", "-c", script} the shell is executed instead, and the script finds the path in $0
    // and the arguments in $@.
    start(launcher + QStringList{FOLVANE_PROGRAM, QStringLiteral("--spix=0")} + arguments, environment);
}

MonitoringProgram::MonitoringProgram(const QList<QVariantMap>& folders, const LocalUser& user)
    : m_mark(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_caller(user.uid)
{
    writeRunFiles(folders);
    start(launcherFor(user) + QStringList{FOLVANE_PROGRAM, QStringLiteral("--spix=0")}, defaultEnvironment());
}

void MonitoringProgram::start(const QStringList& command, const QProcessEnvironment& environment)
{
    // The port is read from the log of this run.
    QFile::remove(defaultLog());
    QProcessEnvironment marked = environment;
    marked.insert(markName, m_mark);
    m_process.setProcessEnvironment(marked);
    // Port 0: the program binds a free port and logs it.
    m_process.start(command.first(), command.mid(1));
    // Kept because QProcess gives 0 as the process id once the process has ended, while children()
    // must still leave out this one.
    m_pid = m_process.processId();
    m_problem = startMonitoring();
}

MonitoringProgram::~MonitoringProgram()
{
    m_server.reset();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QProcessEnvironment MonitoringProgram::defaultEnvironment()
{
    return environmentWithoutDisplay();
}

QString MonitoringProgram::startMonitoring()
{
    if (!m_process.waitForStarted())
        return QStringLiteral("the program did not start");
    const int port = testServerPort();
    if (port < 0)
        return QStringLiteral("no test server: ") + QString::fromUtf8(m_process.readAllStandardError());
    // The server tells its caller's user by the socket's owner, the user
    // the thread that makes it acts as on files.
    const int caller = ::setfsuid(m_caller);
    // Only the making of the client runs as m_caller; the former user is restored right after. A
    // test without the privilege to change user stays as it is, since setfsuid() then changes
    // nothing.
    m_server = std::make_unique<testserver_test::RpcClient>(port);
    ::setfsuid(uid_t(caller));
    if (!m_server->isConnected())
        return QStringLiteral("the test server did not answer");
    const QJsonObject chosen =
        call(QStringLiteral("chooseMenuItem"), {window + QStringLiteral("/File/Hot Folders...")});
    if (chosen.contains(QStringLiteral("error")))
        return QJsonDocument(chosen).toJson();
    const auto shown = [this](const QString& item) {
        // A reply without a result reads as false, so an item that does not exist yet simply means
        // another poll.
        return call(QStringLiteral("existsAndVisible"), {window + '/' + item}).value(QStringLiteral("result")).toBool();
    };
    if (!waitUntil([&] { return shown(QStringLiteral("hotFoldersMonitor")); }, 30s))
        return QStringLiteral("the hot-folders view did not open");
    call(QStringLiteral("mouseClick"), {window + QStringLiteral("/hotFoldersMonitor")});
    // While monitoring, the view's button stops it.
    if (!closeButtonReads(QStringLiteral("Stop"), 30s)) {
        const QList<QJsonObject> asked = dialogs();
        return QStringLiteral("monitoring did not start; the last dialog: ") +
               (asked.isEmpty() ? QStringLiteral("none") : QString::fromUtf8(QJsonDocument(asked.last()).toJson()));
    }
    return QString();
}

QList<qint64> MonitoringProgram::children() const
{
    // The program carries the mark as well, so its own id is taken out of the list.
    QList<qint64> marked = folvane::test::processesWithEnvironment((markName + '=' + m_mark).toUtf8());
    marked.removeAll(m_pid);
    return marked;
}

QList<qint64> MonitoringProgram::impositions() const
{
    QList<qint64> imposing;
    for (const qint64 child : children()) {
        // Arguments in this file are separated by NUL bytes, so only a whole argument counts, not
        // a path containing the word. A child that has ended since it was listed cannot be opened
        // and is skipped.
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(child));
        // Until its exec, a child started by the helper reads as the helper.
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains("--impose"))
            imposing.append(child);
    }
    return imposing;
}

qint64 MonitoringProgram::jobChild() const
{
    QList<qint64> running;
    if (!waitUntil([&] { return !(running = impositions()).isEmpty(); }, 60s))
        return -1;
    return running.first();
}

QJsonObject MonitoringProgram::call(const QString& method, const QJsonArray& params)
{
    // Without a client, as after quitWithin(), the reply is empty: property() then gives an empty
    // text and jobStatus() -1.
    return m_server ? m_server->call(method, params) : QJsonObject();
}

QString MonitoringProgram::property(const QString& itemPath, const QString& name)
{
    return call(QStringLiteral("getStringProperty"), {window + '/' + itemPath, name})
        .value(QStringLiteral("result"))
        .toString();
}

int MonitoringProgram::jobStatus(int row)
{
    const QString status = property(QStringLiteral("job%1/taskIcon").arg(row), QStringLiteral("status"));
    // An empty text would convert to 0, which means waiting, so a missing row needs its own value.
    return status.isEmpty() ? -1 : status.toInt();
}

QString MonitoringProgram::jobLog(int row)
{
    // One log item serves all rows, so the row must be selected before the text is read. It stays
    // selected afterwards.
    call(QStringLiteral("mouseClick"), {window + QStringLiteral("/job%1").arg(row)});
    return property(QStringLiteral("jobLog"), QStringLiteral("text"));
}

QString MonitoringProgram::folderProblem()
{
    if (property(QStringLiteral("sourceProblem0"), QStringLiteral("visible")) != "true")
        return QString();
    return property(QStringLiteral("sourceProblem0"), QStringLiteral("text"));
}

bool MonitoringProgram::stopWithin(std::chrono::milliseconds limit)
{
    // The same button stops monitoring and closes the view, so this is meant for a run that still
    // monitors.
    call(QStringLiteral("mouseClick"), {window + QStringLiteral("/hotFoldersClose")});
    return closeButtonReads(QStringLiteral("Close"), limit);
}

bool MonitoringProgram::closeButtonReads(const QString& text, std::chrono::milliseconds limit)
{
    return waitUntil([&] { return property(QStringLiteral("hotFoldersClose"), QStringLiteral("text")) == text; },
                     limit);
}

QList<QJsonObject> MonitoringProgram::dialogs()
{
    return folvane::test::dialogLogLines(qEnvironmentVariable("FOLVANE_UI_LOG"));
}

bool MonitoringProgram::jobsEnded(int jobs)
{
    return waitUntil(
        [&] {
            for (int row = 0; row < jobs; ++row) {
                // Done (2) and error (3) both count as ended. With three jobs at 2, 3 and -1 the
                // last row, not shown yet, keeps the wait going. The two minutes cover all rows
                // together.
                if (jobStatus(row) < 2)
                    return false;
            }
            return true;
        },
        120s);
}

bool MonitoringProgram::quitWithin(std::chrono::milliseconds limit)
{
    call(QStringLiteral("quit"));
    // From here the server can no longer be asked, so statuses and logs must be read before
    // quitting.
    m_server.reset();
    if (m_process.waitForFinished(static_cast<int>(limit.count())))
        return true;
    m_process.kill();
    m_process.waitForFinished();
    return false;
}

} // namespace program_test
