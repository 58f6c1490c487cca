// The built program run as a child process without a display, in the test's
// own home.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Folvane/JobFiles.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTcpServer>

#include <gmock/gmock.h>

namespace {

using program_test::dataFolder;
using program_test::defaultLog;
using program_test::logEntries;
using program_test::ProgramRun;
using program_test::runChild;
using program_test::testServerPort;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class ProgramRuns : public ::testing::Test
{
protected:
    static QString temp(const QString& name) { return QDir::temp().filePath(name); }

    int argc = 1;
    char name[8] = "program";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
};

// The usage text itself is the command line's tests' business.
TEST_F(ProgramRuns, HelpPrintsTheUsage)
{
    const ProgramRun help = runChild({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.console().toStdString(), HasSubstr("Usage: Folvane [options] [*.pdf]"));

    const QStringList entries = logEntries(defaultLog());
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0], "INFORMATION:");
    EXPECT_EQ(entries[1], "INFORMATION: Folvane 3.6.5, running on " + QSysInfo::productType() + " " +
                              QSysInfo::productVersion() + " (" + QSysInfo::currentCpuArchitecture() + ")");
    EXPECT_THAT(entries, Contains("INFORMATION: Usage: Folvane [options] [*.pdf]"));
    EXPECT_EQ(entries.last(), "INFORMATION: If run without options, default user interface pops up");
    // The usage alone sets up no presets and no engine.
    EXPECT_THAT(entries.filter("presets folder"), IsEmpty());
}

// The interface run as a child process in `environment`, the test's without a
// display unless given, after removing the log of an earlier run. Nothing of
// the run may leave the machine.
void startInterfaceRun(QProcess& child, const QStringList& arguments,
                       const QProcessEnvironment& environment = program_test::environmentWithoutDisplay())
{
    QSettings settings("Quillmoor", "Folvane");
    settings.setValue("CheckUpdatesDisabled", true);
    settings.setValue("UpdateServiceUrl", "http://127.0.0.1:9/");
    settings.sync();
    QFile::remove(defaultLog());
    child.setProcessEnvironment(environment);
    child.start(FOLVANE_PROGRAM, arguments);
    ASSERT_TRUE(child.waitForStarted());
}

// The run's main window is shown, as its test server says; told to quit there,
// the run ends normally with 0.
void quitThroughTheTestServer(QProcess& child)
{
    const int port = testServerPort();
    ASSERT_NE(port, -1) << child.readAllStandardError().toStdString();
    testserver_test::RpcClient server(port);
    ASSERT_TRUE(server.isConnected());
    EXPECT_EQ(server.call("existsAndVisible", QJsonArray{"mainWindow"}).value("result"), QJsonValue(true));
    server.call("quit");
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

// The pids of crash-report viewers started for a dump in the test's home.
QStringList crashViewers()
{
    const QByteArray option = ("--crashdump=" + dataFolder()).toUtf8();
    QStringList viewers;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile commandLine("/proc/" + pid + "/cmdline");
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(option))
            viewers.append(pid);
    }
    return viewers;
}

// The interface run, started as on a server without a display, shows its
// window, answers its test server and, told to quit there, shuts down without
// a crash; a start document that cannot be opened is reported and the
// interface comes up all the same. A run under the test server leaves the
// user's working settings alone.
TEST_F(ProgramRuns, TheInterfaceRunComesUpUnderTheTestServerAndQuits)
{
    const QString sample = FOLVANE_ROOT "/examples/sample.pdf";
    for (const QStringList& arguments : {QStringList(), QStringList{"x.pdf"}, QStringList{sample}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const QString mainPreset = dataFolder() + "/presets_v3/_current";
        QFile::remove(mainPreset);
        QProcess child;
        // Port 0: the program binds a free port and logs it, so no other process can take it first.
        startInterfaceRun(child, QStringList{"--spix=0"} + arguments);
        quitThroughTheTestServer(child);
        EXPECT_EQ(readFile(defaultLog()).contains("Can't open file x.pdf"), arguments == QStringList{"x.pdf"});
        EXPECT_FALSE(QFile::exists(mainPreset));
        EXPECT_EQ(QDir(dataFolder() + "/logs").entryList({"*.dmp"}), QStringList());
        EXPECT_EQ(crashViewers(), QStringList());
    }
}

// The environment the test's without a display, with these variables set.
QProcessEnvironment environmentWith(const std::vector<std::pair<QString, QString>>& variables)
{
    QProcessEnvironment environment = program_test::environmentWithoutDisplay();
    environment.remove("FOLVANE_SPIX_PORT");
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    return environment;
}

// An interface run nobody can see, whatever chose it, says why in one line
// with the usage and ends at once, with neither an abort nor anything of the
// interface set up. The offscreen platform the program chose for want of a
// display serves only a test server that listens; a display that cannot be
// opened serves nothing, not even a test server or the user's platform.
TEST_F(ProgramRuns, AnInterfaceRunNobodyCanSeeSaysWhyInOneLineWithTheUsageAndEnds)
{
    const QString needsOne = ": the interface needs one";
    const QString job = ". A job runs with: Folvane --impose [--preset=P] in.pdf out.pdf";
    const QString stale = program_test::staleXDisplay();
    const QString staleX = QString("The X display %1 cannot be opened (nothing listens at /tmp/.X11-unix/X%2 or "
                                   "localhost:%3)")
                               .arg(stale, stale.mid(1))
                               .arg(6000 + stale.mid(1).toInt());
    const QString runtime = temp("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTcpServer busy;
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost));
    const QString busyPort = QString::number(busy.serverPort());
    struct Case
    {
        QStringList arguments;
        std::vector<std::pair<QString, QString>> environment;
        QString line;
    };
    const Case cases[] = {
        {{}, {}, "No display" + needsOne + job},
        {{"--pipe=fv"}, {}, "No display" + needsOne + job},
        {{"--spix"}, {}, "No display" + needsOne + "; Spix server not started: no port given" + job},
        {{},
         {{"FOLVANE_SPIX_PORT", "99999"}},
         "No display" + needsOne + "; Spix server not started on port 99999: 99999 is not a TCP port number" + job},
        {{"--spix=" + busyPort},
         {},
         "No display" + needsOne + "; Spix server not started on port " + busyPort +
             ": The bound address is already in use" + job},
        {{}, {{"DISPLAY", stale}}, staleX + needsOne + job},
        {{"--spix=0"}, {{"DISPLAY", stale}}, staleX + needsOne + job},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", stale}}, staleX + needsOne + job},
        {{},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-99"}},
         "The Wayland display wayland-99 cannot be opened (nothing listens at " + runtime +
             "/wayland-99), and the X display cannot be opened (DISPLAY is not set)" + needsOne + job},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            (c.arguments.join(' ') + " " + environmentWith(c.environment).toStringList().join(' ')).toStdString());
        QProcess child;
        startInterfaceRun(child, c.arguments, environmentWith(c.environment));
        const bool ended = child.waitForFinished(30000);
        if (!ended)
            child.kill();
        ASSERT_TRUE(ended) << "the run waits for a window nobody can see";
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 255);
        EXPECT_EQ(QString::fromUtf8(child.readAllStandardError()).split('\n').filter("ERROR:"),
                  QStringList{"ERROR:       " + c.line});
        EXPECT_THAT(QString::fromUtf8(child.readAllStandardOutput()).toStdString(),
                    HasSubstr("Usage: Folvane [options] [*.pdf]"));
        EXPECT_THAT(logEntries(defaultLog()), Contains("ERROR:       " + c.line));
        EXPECT_FALSE(QFile::exists(dataFolder() + "/presets_v3"));
        EXPECT_EQ(QDir(dataFolder() + "/logs").entryList({"*.dmp"}), QStringList());
    }
}

// An X server of the test's own, its display number as ":N"; stopped when it goes.
class XServer
{
public:
    explicit XServer(const QStringList& options)
    {
        // Without a reset when a client leaves, the socket file taken away stays away.
        m_process.start("Xvfb",
                        QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "800x600x24"} +
                            options);
        if (m_process.waitForReadyRead(30000))
            m_display = ":" + QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~XServer()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

    // Empty when the server did not start.
    const QString& display() const { return m_display; }
    QString failure() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_display;
};

// A display that answers is the interface's, whether its server's socket is
// in the file system or only in the abstract namespace.
TEST_F(ProgramRuns, AnInterfaceRunOnADisplayThatAnswersComesUpThere)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "no Xvfb";
    XServer server({});
    ASSERT_FALSE(server.display().isEmpty()) << server.failure().toStdString();
    for (const bool fileSocket : {true, false}) {
        SCOPED_TRACE(fileSocket ? "file socket" : "abstract socket only");
        if (!fileSocket) {
            ASSERT_TRUE(QFile::remove("/tmp/.X11-unix/X" + server.display().mid(1)));
        }
        QProcess child;
        startInterfaceRun(child, {"--spix=0"}, environmentWith({{"DISPLAY", server.display()}}));
        quitThroughTheTestServer(child);
    }
}

// A file of X cookies with one MIT-MAGIC-COOKIE-1 for any host, and for the
// display number given or, without one, for every display.
void writeCookies(const QString& path, const QByteArray& displayNumber, const QByteArray& cookie)
{
    QByteArray entry;
    const auto field = [&entry](const QByteArray& bytes) {
        entry.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
    };
    const char anyHost[] = {'\xff', '\xff'};
    entry.append(anyHost, 2);
    field(QByteArray());
    field(displayNumber);
    field("MIT-MAGIC-COOKIE-1");
    field(cookie);
    program_test::writeFile(path, entry);
}

// An X server that does not let the program in, as under su or sudo with the
// user's DISPLAY or with an expired cookie, is no abort: one line names the
// display and the server's reason, with the usage, and the run ends with 255.
// With the server's cookie the interface comes up there.
TEST_F(ProgramRuns, AnInterfaceRunOnAnXServerThatRefusesItSaysWhyInOneLine)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        GTEST_SKIP() << "no Xvfb";
    const QByteArray cookie(16, '\x5a');
    writeCookies(temp("server.auth"), QByteArray(), cookie);
    XServer server({"-auth", temp("server.auth")});
    ASSERT_FALSE(server.display().isEmpty()) << server.failure().toStdString();
    const QByteArray number = server.display().mid(1).toLatin1();
    writeCookies(temp("right.auth"), number, cookie);
    writeCookies(temp("wrong.auth"), number, QByteArray(16, '\x33'));

    const QString refused =
        "The X display " + server.display() + " cannot be opened (the X server refused the connection: ";
    const QString end = "): the interface needs one. A job runs with: Folvane --impose [--preset=P] in.pdf out.pdf";
    const std::pair<QString, QString> cases[] = {
        {QString(), refused +
                        "Authorization required, but no authorization protocol specified; there is no file of "
                        "cookies at " +
                        QDir::homePath() + "/.Xauthority" + end},
        {temp("wrong.auth"),
         refused + "Invalid MIT-MAGIC-COOKIE-1 key; the cookies came from " + temp("wrong.auth") + end},
    };
    for (const auto& [cookies, line] : cases) {
        SCOPED_TRACE(cookies.toStdString());
        QProcessEnvironment environment = environmentWith({{"DISPLAY", server.display()}});
        environment.remove("XAUTHORITY");
        if (!cookies.isEmpty())
            environment.insert("XAUTHORITY", cookies);
        QProcess child;
        startInterfaceRun(child, {"--spix=0"}, environment);
        const bool ended = child.waitForFinished(30000);
        if (!ended)
            child.kill();
        ASSERT_TRUE(ended);
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 255);
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        EXPECT_EQ(errors.split('\n', Qt::SkipEmptyParts), QStringList{"ERROR:       " + line});
        EXPECT_THAT(QString::fromUtf8(child.readAllStandardOutput()).toStdString(),
                    HasSubstr("Usage: Folvane [options] [*.pdf]"));
        EXPECT_EQ(QDir(dataFolder() + "/logs").entryList({"*.dmp"}), QStringList());
    }

    QProcess child;
    startInterfaceRun(child, {"--spix=0"},
                      environmentWith({{"DISPLAY", server.display()}, {"XAUTHORITY", temp("right.auth")}}));
    quitThroughTheTestServer(child);
}

// The test server's port given by the environment, as for a launch from the
// plug-in, brings the interface up without a display, as the option does.
TEST_F(ProgramRuns, ATestServerPortFromTheEnvironmentBringsTheInterfaceUp)
{
    QProcessEnvironment environment = program_test::environmentWithoutDisplay();
    environment.insert("FOLVANE_SPIX_PORT", "0");
    QProcess child;
    startInterfaceRun(child, {}, environment);
    quitThroughTheTestServer(child);
}

// A platform the caller chose is the caller's to look at: without a display
// the interface comes up on it all the same, as the interface tests need.
TEST_F(ProgramRuns, AnInterfaceRunOnThePlatformTheCallerChoseComesUp)
{
    QProcessEnvironment environment = program_test::environmentWithoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    startInterfaceRun(child, {}, environment);
    // The presets are set up after the point where an unseen run ends.
    const auto presetsLooked = [] {
        return logEntries(defaultLog()).join('\n').contains("Looking for presets folder");
    };
    QElapsedTimer waited;
    waited.start();
    while (!presetsLooked() && child.state() == QProcess::Running && waited.elapsed() < 60000)
        child.waitForFinished(20);
    EXPECT_TRUE(presetsLooked()) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.state(), QProcess::Running);
    child.kill();
    child.waitForFinished();
}

// The console names the engines there are.
TEST_F(ProgramRuns, AnUnknownEngineEndsTheRunBeforeAnyEngineStarts)
{
    const ProgramRun stopped = runChild({"--engine=foo", "--impose", "a.pdf", "b.pdf"});
    EXPECT_EQ(stopped.exitCode, 255);
    const QString message = "Incorrect engine name specified: --engine=foo; the engines are acrobat, mupdf";
    EXPECT_EQ(stopped.errors.split('\n').filter("ERROR:"), QStringList{"ERROR:       " + message});
    const QStringList entries = logEntries(defaultLog());
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last(), "ERROR:       Non-fatal event: " + message);
}

TEST_F(ProgramRuns, TheLogFileOptionMovesTheLog)
{
    const QString moved = temp("elsewhere/run.txt");
    EXPECT_EQ(runChild({"--log-file=" + moved, "--help"}).exitCode, 0);
    EXPECT_TRUE(logEntries(moved).join('\n').contains("INFORMATION: Folvane 3.6.5, running on "));
    EXPECT_FALSE(QFile::exists(defaultLog()));
}

TEST_F(ProgramRuns, TheCrashReportViewerCopiesTheCrashedRunsLogAndOpensNoLog)
{
    const QString dumps = temp("dumps");
    program_test::writeFile(dumps + "/application-3.txt", "the crashed run\n");

    EXPECT_EQ(runChild({"--crashdump=" + dumps + "/1234-abcd.dmp"}).exitCode, 0);
    EXPECT_EQ(readFile(dumps + "/1234-abcd_log.txt"), "the crashed run\n");
    EXPECT_FALSE(QFile::exists(defaultLog()));
    QStringList alerts;
    for (const QJsonObject& dialog : folvane::test::dialogLogLines(qEnvironmentVariable("FOLVANE_UI_LOG"))) {
        if (dialog["kind"].toString() == "alert")
            alerts.append(dialog["text"].toString());
    }
    EXPECT_EQ(alerts, QStringList{"Something went wrong and Folvane has crashed."});
}

// On a machine without a display nobody could close the viewer's alert: it
// writes the report to the console and after the crashed run's log, and ends.
TEST_F(ProgramRuns, TheCrashReportViewerWithoutADisplayWritesTheReportAndEnds)
{
    const QString dumps = temp("dumps");
    program_test::writeFile(dumps + "/application-3.txt", "the crashed run\n");

    QProcessEnvironment environment = program_test::environmentWithoutDisplay();
    // No test script answers the alert either.
    environment.remove("FOLVANE_UI_LOG");
    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.start(FOLVANE_PROGRAM, {"--crashdump=" + dumps + "/1234-abcd.dmp"});
    const bool ended = viewer.waitForFinished(30000);
    if (!ended)
        viewer.kill();
    ASSERT_TRUE(ended) << "the viewer waits for a click nobody can give";
    EXPECT_EQ(viewer.exitCode(), 0);

    const QString report = "Something went wrong and Folvane has crashed.\n"
                           "                      Please open the folder:\n"
                           "                      \n                      " +
                           dumps + "\n";
    EXPECT_THAT(QString::fromUtf8(viewer.readAllStandardError()).toStdString(),
                ::testing::StartsWith(("ERROR:       " + report).toStdString()));
    const QString log = readFile(dumps + "/application-3.txt");
    EXPECT_TRUE(log.startsWith("the crashed run\n")) << log.toStdString();
    EXPECT_THAT(log.toStdString(), HasSubstr((" ERROR:       " + report).toStdString()));
    EXPECT_THAT(log.toStdString(), HasSubstr("1234-abcd.dmp\n                      1234-abcd_log.txt\n"));
    EXPECT_EQ(readFile(dumps + "/1234-abcd_log.txt"), "the crashed run\n");
    EXPECT_FALSE(QFile::exists(defaultLog()));
}

using ProgramJobs = program_test::CommandLineTest;

// A job needs no display: one the environment names but nobody serves, stale
// from a remote shell or kept by cron, cannot stop it.
TEST_F(ProgramJobs, AJobRunsWhateverDisplayTheEnvironmentNames)
{
    const QString source = program_test::writeSource("in.pdf", 8);
    const QString preset = program_test::writePreset(program_test::temp("booklet.fvPreset"), program_test::booklet);
    const QString stale = program_test::staleXDisplay();
    const std::vector<std::pair<QString, QString>> environments[] = {
        {{"DISPLAY", stale}},
        {{"WAYLAND_DISPLAY", "wayland-99"}},
        {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-99"}, {"DISPLAY", stale}},
    };
    for (const auto& variables : environments) {
        const QProcessEnvironment environment = environmentWith(variables);
        SCOPED_TRACE(environment.toStringList().join(' ').toStdString());
        const QString output = program_test::temp("out.pdf");
        QFile::remove(output);
        const ProgramRun run = runChild({"--impose", "--preset=" + preset, source, output}, environment);
        EXPECT_EQ(run.exitCode, 0) << run.console().toStdString();
        const program_test::ImposedPdf imposed = program_test::readImposedPdf(output);
        EXPECT_TRUE(imposed.valid);
        EXPECT_EQ(imposed.pages, 4);
    }
}

// A job loads none of the interface's libraries, which only the interface
// modes load with the interface module: every object the dynamic loader
// maps during the run, the platform's plug-in included, is looked at.
TEST_F(ProgramJobs, AJobLoadsNoneOfTheInterfacesLibraries)
{
    const QString source = program_test::writeSource("in.pdf", 4);
    const QString preset = program_test::writePreset(program_test::temp("booklet.fvPreset"), program_test::booklet);
    const QString loaded = program_test::temp("loaded");
    QProcessEnvironment environment = environmentWith({{"LD_DEBUG", "files"}, {"LD_DEBUG_OUTPUT", loaded}});
    const ProgramRun run =
        runChild({"--impose", "--preset=" + preset, source, program_test::temp("out.pdf")}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();

    const QStringList traces = QDir(QDir::tempPath()).entryList({"loaded.*"});
    ASSERT_EQ(traces.size(), 1);
    const QString trace = readFile(program_test::temp(traces.front()));
    EXPECT_THAT(trace.toStdString(), HasSubstr("libQt5Widgets.so"));
    EXPECT_THAT(trace.toStdString(), HasSubstr("libqoffscreen.so"));
    for (const char* library : {"libQt5Quick.so", "libQt5QuickWidgets.so", "libQt5QuickControls2.so", "libQt5DBus.so",
                                "libFolvaneInterface.so"})
        EXPECT_THAT(trace.toStdString(), Not(HasSubstr(library)));
}

// Options or file names that ask for no run are no job done: the run names
// what is missing, with the usage, ends with 255 and writes nothing. Only
// --help, without file names, is answered with the usage alone.
TEST_F(ProgramJobs, OptionsOrFileNamesThatAskForNoRunAreRefusedWithTheUsage)
{
    const QString source = program_test::writeSource("in.pdf", 2);
    const QByteArray sourceBytes = program_test::fileBytes(source);
    const QString preset = program_test::writePreset(program_test::temp("booklet.fvPreset"), program_test::booklet);
    const QString output = program_test::temp("out.pdf");
    const QString missing = ": add --impose, --imposition-test, --rasterize, --internal-tests or --raster-pdf";
    const QString withFiles = "no run asked for with " + source + ", " + output + missing;
    const std::pair<QStringList, QString> cases[] = {
        {{"--preset=" + preset, source, output}, withFiles},
        {{"--engine=mupdf", "--ignore-preflight", source, output}, withFiles},
        {{source, output}, withFiles},
        {{source, output, "--impose", "--preset=" + preset},
         "no run asked for with " + source + ", " + output + ", --impose, --preset=" + preset + missing +
             "; options go before file names"},
        {{"--pipe=fv", source}, "no run asked for with " + source + missing},
        {{"--help", source}, "no run asked for with " + source + missing},
        {{"-h"}, "no run asked for with -h" + missing},
        {{"help"}, "no run asked for with help" + missing},
        {{"--engine=mupdf"}, "no run asked for" + missing},
    };
    for (const auto& [arguments, line] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = runChild(arguments);
        EXPECT_EQ(run.exitCode, 255);
        EXPECT_EQ(run.errors.split('\n').filter("ERROR:"), QStringList{"ERROR:       " + line});
        EXPECT_THAT(run.output.toStdString(), HasSubstr("Usage: Folvane [options] [*.pdf]"));
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_EQ(program_test::fileBytes(source), sourceBytes);
    }
}

TEST_F(ProgramRuns, PluginInstallationWithoutWorkEndsWith255)
{
    const QString installerLog = temp("Folvane/installation-plugin-3.txt");
    EXPECT_EQ(runChild({"--install-plugins"}).exitCode, 255);
    EXPECT_FALSE(readFile(installerLog).contains("installation"));
}

} // namespace
