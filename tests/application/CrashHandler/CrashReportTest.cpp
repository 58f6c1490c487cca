/*
 * Crashes a probe program on purpose and checks the dump it leaves, then the crash-report viewer
 * that copies the log and shows an alert. Dialogs aren't shown but written to a log file, which is
 * how the tests see what a viewer did, be it a separate process or one run in the test itself. The
 * probe's end says nothing about its viewer, so the alert has to be awaited before files are
 * checked.
 */
#include "application/Shell/CrashReportMode.h"
#include "application/Shell/StartupOptions.h"
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

QString dialogLogPath()
{
    return qEnvironmentVariable("FOLVANE_UI_LOG");
}

// Reads the whole log again on each call, so that calls added by another process since are found.
// They keep the order in which they were logged.
QList<QJsonObject> dialogCalls(const QString& kind)
{
    QList<QJsonObject> calls;
    for (const QJsonObject& line : folvane::test::dialogLogLines(dialogLogPath())) {
        if (line["kind"].toString() == kind)
            calls.append(line);
    }
    return calls;
}

// The viewer runs detached from the crashed probe: its alert is the sign that
// it is done.
bool waitForAlerts(int count)
{
    // Thirty seconds for all the alerts together, not for each.
    QDeadlineTimer deadline(30000);
    while (dialogCalls("alert").size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // The marker sets a missing file apart from an empty one in a failure's output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// For the id 12-34 the details name 12-34.dmp and 12-34_log.txt, so dump and log copy must share
// the id.
QString expectedDetails(const QString& folder, const QString& id)
{
    return "Please open the folder:\n\n" + folder +
           "\n\nThen send the following files to support@quillmoor.example:\n\n" + id + ".dmp\n" + id +
           "_log.txt\n\nSorry about that.";
}

// Runs the viewer inside the test process. The list starts with a program name, as a real command
// line does, and the shared options are parsed anew for each run.
int runViewer(const QStringList& arguments)
{
    StartupOptions::instance().parse(QStringList{"Folvane"} + arguments);
    return runCrashReportMode(StartupOptions::instance());
}

} // namespace

TEST(CrashReport, ACrashLeavesADumpAndTheViewerItStartsCopiesTheCrashedRunsLog)
{
    // Not the default log name: the viewer must copy the log the crashed run wrote.
    const QString crashedLog = QDir::temp().filePath("elsewhere/run.txt");
    const QString folder = QDir::temp().filePath("crash/dumps");
    const QString otherFolder = QDir::temp().filePath("other");
    // The folder has to be absent at first, since the probe reports whether setting up the handler
    // made it and exactly one dump is expected later.
    ASSERT_FALSE(QDir(folder).exists());

    QProcess probe;
    // The dumps folder is passed as a relative path and is expected under the temporary folder.
    probe.start(CRASH_PROBE, {"--log-file=" + crashedLog, "--dumps=crash/dumps", "--other-dumps=" + otherFolder});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(probe.exitCode(), SIGSEGV) << "the crash ends the process by its own signal";
    // The first setup succeeds, the second is refused, and neither makes the folder: it appears
    // only with the crash.
    EXPECT_THAT(probe.readAllStandardOutput().toStdString(), testing::HasSubstr("setup 1 0, folder made 0\n"));
    ASSERT_TRUE(waitForAlerts(1));

    const QStringList dumps = QDir(folder).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    // Drops just the last suffix, so 12-34.dmp gives the id 12-34 that the log copy and the alert
    // use.
    const QString id = QFileInfo(dumps.first()).completeBaseName();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9]+-[0-9]+"));
    const QByteArray dump = contents(QDir(folder).filePath(dumps.first()));
    EXPECT_THAT(dump.toStdString(), testing::HasSubstr("Signal: SIGSEGV (11)\nFault address: 0x0000000000000000\n"));
    // A sanitizer's signal frame may come first.
    EXPECT_THAT(dump.toStdString(), testing::ContainsRegex("Backtrace:\n([^\n]+\n)*[^\n]*crash_probe\\("));
    EXPECT_THAT(dump.toStdString(), testing::ContainsRegex("Memory map:\n[0-9a-f]+-[0-9a-f]+ "));
    EXPECT_FALSE(QDir(otherFolder).exists()) << "the second setup changed nothing";

    const QString copy = QDir(folder).filePath(id + "_log.txt");
    EXPECT_THAT(contents(copy).toStdString(), testing::HasSubstr("The run that crashes"));
    const QJsonObject alert = dialogCalls("alert").first();
    EXPECT_EQ(alert["title"].toString(), "Fatal Error");
    EXPECT_EQ(alert["text"].toString(), "Something went wrong and Folvane has crashed.");
    EXPECT_EQ(alert["details"].toString(), expectedDetails(folder, id));
    EXPECT_EQ(dialogCalls("reveal").first()["path"].toString(), folder);

    // A second viewer run for the same dump keeps the first copy.
    write(crashedLog, "a later run");
    // The log now has another text, so a copy made again would no longer contain the first run's
    // line. This viewer returns once done, and its alert is counted without waiting.
    EXPECT_EQ(runViewer({"--crashdump=" + QDir(folder).filePath(dumps.first()), "--crashlog=" + crashedLog}), 0);
    EXPECT_THAT(contents(copy).toStdString(), testing::HasSubstr("The run that crashes"));
    EXPECT_EQ(dialogCalls("alert").size(), 2);
}

TEST(CrashReport, ViewerStartedWithoutTheCrashedRunsLogCopiesTheDefaultLogOfTheDumpsFolder)
{
    const QString folder = QDir::temp().filePath("logs");
    ASSERT_TRUE(QDir().mkpath(folder));
    write(QDir(folder).filePath("application-3.txt"), "the default log");

    // The dump itself need not exist: the alert still names it.
    EXPECT_EQ(runViewer({"--crashdump=" + folder + "/1234-abcd.dmp"}), 0);

    EXPECT_EQ(contents(QDir(folder).filePath("1234-abcd_log.txt")), "the default log");
    // The last alert, because the log may already hold those of earlier tests in the same process.
    const QJsonObject alert = dialogCalls("alert").last();
    EXPECT_EQ(alert["details"].toString(), expectedDetails(folder, "1234-abcd"));
}
