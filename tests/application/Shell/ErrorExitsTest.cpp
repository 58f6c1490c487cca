// Error events in a real child process: what each courier writes, what the
// interface shows, and how a run ends.
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// What one run of the probe leaves behind, gathered from its exit, its two output streams, its log
// file and the dialog log.
struct ProbeRun
{
    int exitCode = 0;
    bool crashed = false;
    // The first line of every log entry, without its time: "ERROR:       Non-fatal event: Event 1".
    QStringList logEntries;
    // The console lines that hold nothing but an event's message: "ERROR:       Event 1".
    QStringList messageLines;
    // All of standard error followed by standard output, without the "report " lines, so the order
    // between the two streams is not the order in time.
    QString console;
    // The rest of each "report " line on standard output, such as "Error: Event 1".
    QStringList reports;
    QList<QJsonObject> dialogs;
};

// What the probe's busy threads log.
const QString busyEntry = "INFORMATION: busy";

// The probe inherits this environment, so both processes can name the same file through the
// variable.
QString dialogLogPath()
{
    return qEnvironmentVariable("FOLVANE_UI_LOG");
}

// `types` is a comma-separated list with one event for each entry, and the messages count up from
// "Event 1": "1,5" gives "Event 1" of type 1 and "Event 2" of type 5.
ProbeRun runProbe(const QString& thread, const QString& types, const QStringList& programArguments)
{
    // A run without dialogs would otherwise be credited with those of the run before it.
    QFile::remove(dialogLogPath());
    QProcess probe;
    probe.start(ERROR_PROBE, QStringList{thread, types} + programArguments);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(probe.waitForFinished(30000));

    ProbeRun run;
    // After a crash the exit code means nothing, so tests look at `crashed` as well.
    run.crashed = probe.exitStatus() != QProcess::NormalExit;
    run.exitCode = probe.exitCode();
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    run.console = QString::fromUtf8(probe.readAllStandardError()) + out;
    for (const QString& line : out.split('\n')) {
        if (line.startsWith("report "))
            run.reports.append(line.mid(7));
    }
    run.console.remove(QRegularExpression("report [^\n]*\n"));
    for (const QString& line : run.console.split('\n')) {
        // The anchors keep out log entries on the console: "ERROR:       Non-fatal event: Event 1"
        // has more between the level and the message. A single digit is matched, so a run can have
        // at most nine events.
        if (QRegularExpression("^[A-Z]+: +Event \\d$").match(line).hasMatch())
            run.messageLines.append(line);
    }
    QFile log(QDir::temp().filePath("probe.log"));
    if (log.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
            // Lines that start with a space continue the entry above them. Nine characters are cut
            // from the others, eight for the time and one for the space after it. Entries of the
            // busy threads come in unpredictable numbers and are left out.
            if (!line.startsWith(' ') && !line.endsWith(busyEntry))
                run.logEntries.append(line.mid(9));
        }
    }
    run.dialogs = folvane::test::dialogLogLines(dialogLogPath());
    return run;
}

// Puts all dialogs into one comparable string, such as "alert Folvane: Event 1", with " | "
// between several. No dialogs give an empty string.
QString dialogSummary(const QList<QJsonObject>& dialogs)
{
    QStringList result;
    for (const QJsonObject& dialog : dialogs)
        result.append(dialog["kind"].toString() + " " + dialog["title"].toString() + ": " + dialog["text"].toString());
    return result.join(" | ");
}

} // namespace

TEST(ErrorExits, EachEventTypeInTheInterfaceAndOnTheCommandLine)
{
    const QStringList interface;
    const QStringList commandLine = {"--impose", "a.pdf", "b.pdf"};
    struct Case
    {
        const char* thread;
        const char* types;
        QStringList arguments;
        int exitCode;
        QStringList logEntries;
        QStringList messageLines;
        QStringList reports;
        QString dialogs;
    };
    // In the interface, types 1, 5 and 9 give a message line and a report, but 9 gives no alert,
    // while 4 and 8 reach just the log. On the command line, 5 and 12 end the run with 255, and 9
    // leaves it at 0. For "1,5" both messages are still written before the end, with no report for
    // either.
    const Case cases[] = {
        {"main",
         "1",
         interface,
         0,
         {"ERROR:       Non-fatal event: Event 1"},
         {"ERROR:       Event 1"},
         {"Error: Event 1"},
         "alert Folvane: Event 1"},
        {"main",
         "9",
         interface,
         0,
         {"WARNING:     Non-fatal event: Event 1"},
         {"WARNING:     Event 1"},
         {"Warning: Event 1"},
         ""},
        {"main", "8", interface, 0, {"WARNING:     Non-fatal event: Event 1"}, {}, {}, ""},
        {"main",
         "5",
         interface,
         0,
         {"ERROR:       Non-fatal event: Event 1"},
         {"ERROR:       Event 1"},
         {"Error: Event 1"},
         "alert Folvane: Event 1"},
        {"main", "4", interface, 0, {"ERROR:       Non-fatal event: Event 1"}, {}, {}, ""},
        {"main",
         "1,5",
         commandLine,
         255,
         {"ERROR:       Non-fatal event: Event 1", "ERROR:       Non-fatal event: Event 2"},
         {"ERROR:       Event 1", "ERROR:       Event 2"},
         {},
         ""},
        {"pool", "5", commandLine, 255, {"ERROR:       Non-fatal event: Event 1"}, {"ERROR:       Event 1"}, {}, ""},
        {"main", "12", commandLine, 255, {"ERROR:       Non-fatal event: Event 1"}, {"ERROR:       Event 1"}, {}, ""},
        {"main",
         "9",
         commandLine,
         0,
         {"WARNING:     Non-fatal event: Event 1"},
         {"WARNING:     Event 1"},
         {"Warning: Event 1"},
         ""},
    };
    for (const Case& c : cases) {
        // All rows share the expectations below, so a failure needs the row's thread, types and
        // arguments to be traceable.
        SCOPED_TRACE(std::string(c.thread) + " " + c.types + " " + c.arguments.join(' ').toStdString());
        const ProbeRun run = runProbe(c.thread, c.types, c.arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.logEntries, c.logEntries);
        EXPECT_EQ(run.messageLines, c.messageLines);
        EXPECT_EQ(run.reports, c.reports);
        EXPECT_EQ(dialogSummary(run.dialogs), c.dialogs);
    }
}

// The log entries are not compared here; what counts is that the process ends in order, with the
// event's message on the console exactly once.
TEST(ErrorExits, ARunEndingEventFromAPoolThreadEndsWith255WhileOtherThreadsKeepLogging)
{
    // Static destructors under threads at work crash often, not always.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ProbeRun run = runProbe("busy", "5", {"--impose"});
        ASSERT_FALSE(run.crashed) << "attempt " << attempt;
        EXPECT_EQ(run.exitCode, 255);
        EXPECT_EQ(run.messageLines, QStringList({"ERROR:       Event 1"}));
    }
}

TEST(ErrorExits, OnTheCommandLineTheLogIsNotOnTheConsoleButTheEventEndingTheRunIs)
{
    const ProbeRun run = runProbe("main", "4", {"--engine=foo"});
    EXPECT_EQ(run.exitCode, 255);
    // Comparing the whole console also proves that no "Non-fatal event" entry was printed. In the
    // interface the same type 4 prints no message line at all.
    EXPECT_EQ(run.console.trimmed(), "ERROR:       Event 1");
}

TEST(ErrorExits, FatalEventsOfOneBatchGiveOneFatalAlertThatEndsTheEventLoopWithMinusOne)
{
    const ProbeRun run = runProbe("pool", "2,3,3", {});
    EXPECT_FALSE(run.crashed);
    // The event loop ends with -1, and the system keeps the low eight bits of an exit code, which
    // makes 255.
    EXPECT_EQ(run.exitCode, 255);
    EXPECT_EQ(run.reports, QStringList({"Fatal Error: Event 1", "Fatal Error: Event 2", "Fatal Error: Event 3"}));
    // ASSERT, because the lines below index into the list. The logs folder is revealed first and
    // the alert follows.
    ASSERT_EQ(run.dialogs.size(), 2) << dialogSummary(run.dialogs).toStdString();
    EXPECT_EQ(run.dialogs[0]["kind"].toString(), "reveal");
    EXPECT_EQ(run.dialogs[0]["path"].toString(),
              QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Quillmoor/Folvane/logs"));
    EXPECT_EQ(run.dialogs[1]["kind"].toString(), "alert");
    // Event 1 of type 2 is reported like the others but not chosen for the alert; Event 2, the
    // first of type 3, is.
    EXPECT_TRUE(run.dialogs[1]["text"].toString().contains("\nError description:\nEvent 2\n")) << "the first shown one";
}

TEST(ErrorExits, NothingIsShownAfterTheFatalAlert)
{
    const ProbeRun run = runProbe("main", "3,1", {});
    EXPECT_EQ(run.exitCode, 255);
    // The later event is still reported. The two dialogs counted below are the revealed folder and
    // the alert, both from Event 1.
    EXPECT_EQ(run.reports, QStringList({"Fatal Error: Event 1", "Error: Event 2"}));
    ASSERT_EQ(run.dialogs.size(), 2) << dialogSummary(run.dialogs).toStdString();
    EXPECT_TRUE(run.dialogs[1]["text"].toString().startsWith("A fatal error has occurred"));
}
