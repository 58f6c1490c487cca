/*
 * Checks whole runs from the outside: how they end when the application never connects, what the
 * processes, socket and logs look like in a normal run, and that repeated runs leave nothing
 * behind. The state that exists only during a run is captured in the callback, before the quit,
 * and is mostly asserted after the host has ended. Leftover processes are looked for with a wait,
 * since the application may end later than the host.
 */
#include "tests/endtoend/ImpositionRun.h"
#include "pipe/SocketPath.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/RunningApplications.h"
#include "tests/support/QStringPrinting.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace endtoend_test;
using acrohost::program_test::onePagePdf;
using acrohost::program_test::pluginInBundle;
using acrohost::program_test::progressWindow;
using acrohost::program_test::reportLines;
using acrohost::program_test::runEnabled;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

// Compared as a whole and in order, so an additional warning or a missing unload entry in the
// plug-in's log fails the test.
const QStringList cleanPluginLog{"INFORMATION: Plug-in initialization started",
                                 "INFORMATION: Folvane v3.6.5 Beta",
                                 "INFORMATION: Plugin initialization done",
                                 "INFORMATION: The run ended with no object held for the application",
                                 "INFORMATION: Unloading plugin...",
                                 "INFORMATION: Plugin unloaded"};

// What a test sees of the application while it runs.
struct SeenWhileRunning
{
    std::vector<RunningApplication> applications;
    // The pipe's socket, as named on the application's command line.
    QString socket;
    // Zero is neither a socket nor a folder, so a failed lstat makes the type checks fail instead
    // of passing unnoticed.
    mode_t socketMode = 0;
    mode_t folderMode = 0;
};

// Once the application's test server has started.
SeenWhileRunning lookAtRunningApplication()
{
    SeenWhileRunning seen;
    if (testServerPort() == -1)
        return seen;
    seen.applications = runningApplications();
    // Only exactly one process with exactly one argument is examined further; otherwise the socket
    // stays empty and the modes zero, while the process list is kept for the caller's assertions.
    if (seen.applications.size() != 1 || seen.applications.front().arguments.size() != 1)
        return seen;
    const std::string& argument = seen.applications.front().arguments.front();
    // The pipe's name is what follows the equals sign: "--pipe=fv_abcdefghij" gives
    // "fv_abcdefghij", which socketPath turns into the file's path.
    seen.socket = QString::fromStdString(fvpipe::socketPath(argument.substr(argument.find('=') + 1)));
    struct stat status;
    // lstat does not follow a symbolic link, so a link in the socket's place would not count as a
    // socket.
    if (::lstat(QFile::encodeName(seen.socket).constData(), &status) == 0)
        seen.socketMode = status.st_mode;
    if (::lstat(fvpipe::socketFolder().c_str(), &status) == 0)
        seen.folderMode = status.st_mode;
    return seen;
}

// The application's processes once the ones that are ending have ended.
std::vector<RunningApplication> applicationsLeft()
{
    // An empty result means all ended within 30 seconds; after a time-out the processes are listed
    // afresh, so the failing assertion can print them.
    return QTest::qWaitFor([] { return runningApplications().empty(); }, 30000) ? std::vector<RunningApplication>()
                                                                                : runningApplications();
}

QStringList errors(const QStringList& log)
{
    return log.filter(QRegularExpression("^(ERROR|WARNING):"));
}

using ImpositionRunTest = RunTest;

} // namespace

TEST_F(ImpositionRunTest, AnApplicationThatNeverConnectsEndsTheRunAlertingOnlyWhenItCannotStart)
{
    // With no program to start, one alert is expected; a program that starts and exits at once
    // ends the run without any. The doubled backslash matches a line break that the report writes
    // as the two characters \n.
    const struct
    {
        const char* name;
        QString application;
        std::vector<std::string> alertStarts;
    } cases[] = {
        {"missing", "", {"alert: Error: Unable to start Folvane\\n"}},
        {"exiting at once", "/bin/false", {}},
    };
    for (const auto& c : cases) {
        const ImpositionRun run = runImposition(pluginInBundle(c.application), onePagePdf("a.pdf"));
        EXPECT_EQ(run.host.exitCode, 0) << c.name << run.host.errors.toStdString();
        const std::vector<std::string> alerts = reportLines(run.host, "alert: ");
        // Fatal on purpose: the loop below uses one index for both lists, so their sizes must
        // agree first.
        ASSERT_EQ(alerts.size(), c.alertStarts.size()) << c.name;
        for (std::size_t at = 0; at < alerts.size(); ++at)
            EXPECT_THAT(alerts[at], StartsWith(c.alertStarts[at])) << c.name;
        EXPECT_THAT(run.host.report, Contains(runEnabled)) << c.name;
    }
}

TEST_F(ImpositionRunTest,
       AWholeRunConnectsOverAPrivateSocketOpensTheActiveDocumentAndEndsCleanlyWhenTheApplicationQuits)
{
    SeenWhileRunning seen;
    QJsonValue view;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        // Must come before the quit, as the process and its socket are gone afterwards. It also
        // waits for the test server whose port the next line needs.
        seen = lookAtRunningApplication();
        testserver_test::RpcClient client(testServerPort());
        view = client.call("getStringProperty", QJsonArray{"mainWindow/view", "source"}).value("result");
        client.call("quit");
    });

    ASSERT_EQ(seen.applications.size(), 1u);
    EXPECT_THAT(seen.applications.front().arguments, ElementsAre(MatchesRegex("--pipe=fv_[a-z]{10}")));
    EXPECT_TRUE(S_ISSOCK(seen.socketMode));
    // The mask drops the file type bits, leaving the permissions: 0600 lets only the owner read
    // and write the socket, and 0700 below keeps others out of its folder.
    EXPECT_EQ(seen.socketMode & 0777, 0600u);
    EXPECT_TRUE(S_ISDIR(seen.folderMode));
    EXPECT_EQ(seen.folderMode & 0777, 0700u);
    EXPECT_EQ(view, "qrc:/qml/CentralWidget/CentralWidget.qml") << "the active document is the working one";

    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(run.host.report, testing::IsSupersetOf({progressWindow, runEnabled}));
    EXPECT_THAT(reportLines(run.host, "shown: "), IsEmpty());
    EXPECT_EQ(run.pluginLog, cleanPluginLog);
    // Exactly one such entry shows that the test server started once and that the log holds this
    // run alone.
    EXPECT_EQ(run.applicationLog.filter(QRegularExpression("^INFORMATION: Spix server started on port [0-9]+$")).size(),
              1);
    EXPECT_EQ(errors(run.applicationLog), QStringList());
    EXPECT_FALSE(QFileInfo::exists(seen.socket));
    EXPECT_THAT(applicationsLeft(), IsEmpty());
}

TEST_F(ImpositionRunTest, TenRunsInARowLeaveNoApplicationAndNoSocketBehind)
{
    const QString plugin = pluginInBundle(FOLVANE_PROGRAM);
    const QString pdf = onePagePdf("a.pdf");
    for (int count = 1; count <= 10; ++count) {
        QString socket;
        const ImpositionRun run = runImposition(plugin, pdf, [&] {
            socket = lookAtRunningApplication().socket;
            quitApplication();
        });
        ASSERT_EQ(run.host.exitCode, 0) << "run " << count << run.host.errors.toStdString();
        // An empty path does not exist either, so without this check the next one would pass even
        // if no socket had been seen.
        ASSERT_FALSE(socket.isEmpty()) << "run " << count;
        EXPECT_FALSE(QFileInfo::exists(socket)) << "run " << count;
        // Waiting here also keeps the next run apart from this one: lookAtRunningApplication gives
        // no socket when it finds two applications.
        ASSERT_THAT(applicationsLeft(), IsEmpty()) << "run " << count;
    }
}
