// The couriers' texts and the interface's error handling, in the test process.
#include "application/Shell/ErrorCouriers.h"
#include "application/Shell/EventReport.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Shell/StartupOptions.h"
#include "basics/DialogScript.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QWidget>
#include <QtConcurrent>

#include <gtest/gtest.h>

using toolbox::error::event;

// The program's main window, as the interface finds it for its alerts.
class MainWindow : public QWidget
{
    Q_OBJECT
};

namespace {

// A fixed origin for all events here, so that the "Location" line of a log entry can be compared
// word for word.
const toolbox::error::caller where("void Job::run()", std::this_thread::get_id());

// The options are one shared instance that keeps its state between calls, so a test that depends
// on the mode parses its own words first. The program name is put in front, as in a real argument
// list.
void parseCommandLine(const QStringList& words)
{
    StartupOptions::instance().parse(QStringList{"Folvane"} + words);
}

class ErrorPresentation : public testing::Test
{
protected:
    void SetUp() override
    {
        // An empty command line selects the interface's behaviour, whatever was parsed before.
        parseCommandLine({});
        registerErrorCouriers();
    }

    // Static, so that a lambda on a pool thread can call it without capturing the fixture.
    static void report(const std::string& message, int type)
    {
        toolbox::error::report(message, "Details of " + message, where, type);
    }

    // Lets the queued reports and the scheduled alerts come.
    static void settle()
    {
        // One round is not enough, since handling a queued report can schedule an alert that comes
        // in a later round. `processEvents` does not wait for new events, so the number of rounds
        // is fixed.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    static QStringList reports()
    {
        QStringList texts;
        for (QObject* object : QtErrorHandling::instance().reports()) {
            // Relies on each object in the list being an `EventReport`.
            const auto* report = qobject_cast<EventReport*>(object);
            texts.append(report->type() + ": " + report->message());
        }
        return texts;
    }

    // Picks the recorded dialog calls of one kind, "alert" or "reveal", since `DialogScript` was
    // last cleared.
    static QList<QVariantMap> dialogs(const QString& kind)
    {
        QList<QVariantMap> found;
        for (const QVariant& call : DialogScript::instance().calls()) {
            if (call.toMap()["kind"] == kind)
                found.append(call.toMap());
        }
        return found;
    }

    // Checks the title of each alert along the way, so tests need to compare only the texts.
    static QStringList alertTexts()
    {
        QStringList texts;
        for (const QVariantMap& alert : dialogs("alert")) {
            EXPECT_EQ(alert["title"].toString(), "Folvane");
            texts.append(alert["text"].toString());
        }
        return texts;
    }

    // `description` brings its own line breaks. "\nError description:\nFirst shown\n" stands
    // between two empty lines, while an empty description leaves a single empty line before the
    // folder.
    static QString fatalText(const QString& description)
    {
        const QString logs = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Quillmoor/Folvane/logs");
        return "A fatal error has occurred, please report it to\nsupport@quillmoor.example with attached log "
               "files.\nWe have opened system folder with logs for you.\n" +
               description + "\n" + logs + "\nSorry for the inconvenience.";
    }
};

} // namespace

TEST(ErrorCouriers, EntryTypeOfAnEvent)
{
    using toolbox::logger::logstream;
    struct Case
    {
        QStringList words;
        int type;
        logstream::entry_type entry;
    };
    // The mode matters for types 10 and 12: they are warnings in the interface but errors with
    // "--impose". Type 9 stays a warning in both.
    const Case cases[] = {
        {{}, 1, logstream::error},
        {{}, 9, logstream::warning},
        {{}, 8, logstream::warning},
        {{}, 10, logstream::warning},
        {{}, 12, logstream::warning},
        {{}, 4, logstream::error},
        {{"--impose"}, 9, logstream::warning},
        {{"--impose"}, 10, logstream::error},
        {{"--impose"}, 12, logstream::error},
    };
    for (const Case& c : cases) {
        // Has to come before `eventEntryType`, whose answer for the same type depends on the
        // parsed words.
        parseCommandLine(c.words);
        EXPECT_EQ(eventEntryType(event("m", "d", where, c.type)), c.entry)
            << c.words.join(' ').toStdString() << " type " << c.type;
    }
}

TEST(ErrorCouriers, TheLogEntryHasThreeLinesUnderEachOtherOnTheFileAndTheConsole)
{
    presets_test::LogLines start;
    parseCommandLine({});
    testing::internal::CaptureStderr();
    courier_log(event("Cannot open", "first reason\nsecond reason", where, event::show));
    const std::string console = testing::internal::GetCapturedStderr();

    QFile file(QString::fromStdString(toolbox::logger::log::instance().path().string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Continuation lines start under the message: eight characters of time, a space, and 13 for
    // the padded level "ERROR:       " make 22. The console shows no time but keeps the same
    // indent.
    const QString indent(22, ' ');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0].mid(8), " ERROR:       Non-fatal event: Cannot open");
    EXPECT_EQ(lines.mid(1, 3), QStringList({indent + " - Location = void Job::run()",
                                            indent + " - Error    = first reason", indent + "second reason"}));
    EXPECT_EQ(console, "ERROR:       Non-fatal event: Cannot open\n" + indent.toStdString() +
                           " - Location = void Job::run()\n" + indent.toStdString() + " - Error    = first reason\n" +
                           indent.toStdString() + "second reason\n");

    // With "--impose" the same courier writes nothing to the console, so the entry has to be
    // looked for in the log.
    parseCommandLine({"--impose"});
    testing::internal::CaptureStderr();
    courier_log(event("Fatal", "why", where, event::fatal));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the file only on the command line";
    EXPECT_TRUE(start.entries().contains("ERROR: Fatal event: Fatal"));
}

TEST(ErrorCouriers, QtDebugMessagesAreDroppedAndWarningsBecomeWarningEntries)
{
    presets_test::LogLines log;
    // Installed for these four messages only; the null pointer below brings Qt's own handler back
    // for later tests.
    qInstallMessageHandler(qtMessageHandler);
    testing::internal::CaptureStdout();
    qDebug("only for developers");
    qInfo("for everybody");
    qWarning("careful");
    qCritical("broken");
    const std::string console = testing::internal::GetCapturedStdout();
    qInstallMessageHandler(nullptr);

    EXPECT_EQ(log.entries(), QStringList({"INFORMATION: for everybody", "WARNING: careful", "ERROR: broken"}));
    // Information is printed without its level, warnings with it. The critical message is missing
    // because only standard output is captured.
    EXPECT_EQ(console, "for everybody\nWARNING:     careful\n") << "errors go to the error stream";
}

TEST_F(ErrorPresentation, EachEventTypeInTheInterface)
{
    // Alerts need a main window; without one, as a later test shows, events are reported but
    // nothing is shown.
    MainWindow window;
    struct Case
    {
        int type;
        QStringList reports;
        QStringList alerts;
    };
    const Case cases[] = {
        {1, {"Error: Event"}, {"Event"}},
        {9, {"Warning: Event"}, {}},
        {8, {}, {}},
        {5, {"Error: Event"}, {"Event"}},
        {4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Both objects are shared and keep their contents, so without clearing, a row would also
        // see the reports and alerts of the rows before it.
        QtErrorHandling::instance().clear();
        DialogScript::instance().clear();
        QSignalSpy errors(&QtErrorHandling::instance(), &QtErrorHandling::error);
        report("Event", c.type);
        settle();
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(alertTexts(), c.alerts);
        // The signal comes once for types 4 and 8 too, which leave neither a report nor an alert.
        EXPECT_EQ(errors.size(), 1);
    }
}

TEST_F(ErrorPresentation, AnAlertShowsTheDescriptionUnderTheMessageUnlessTheMessageHoldsIt)
{
    MainWindow window;
    struct Case
    {
        std::string message;
        std::string description;
        QString details;
    };
    // In the second row the message already ends with the description, so the details stay empty
    // and the reason is not shown twice.
    const Case cases[] = {
        {"Error exporting to file 'a.fvPreset'", "Read-only file system", "Read-only file system"},
        {"Not saved: Read-only file system", "Read-only file system", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DialogScript::instance().clear();
        toolbox::error::report(c.message, c.description, where, toolbox::error::event::show);
        settle();
        const QList<QVariantMap> alerts = dialogs("alert");
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts[0]["text"].toString().toStdString(), c.message);
        EXPECT_EQ(alerts[0]["details"].toString(), c.details);
    }
}

TEST_F(ErrorPresentation, OneFatalAlertForABatchWithTheFirstShownMessageThenTheLoopEndsWithMinusOne)
{
    MainWindow window;
    // Waiting for the pool thread before any event is processed puts all three reports in the
    // queue together, so they are handled as one batch. Handled one by one, "Silent" could get an
    // alert of its own.
    QtConcurrent::run([] {
        report("Silent", event::fatal);
        report("First shown", event::fatal | event::show);
        report("Second shown", event::fatal | event::show);
    }).waitForFinished();

    QEventLoop loop;
    // Nothing in the test quits this loop; it is the fatal alert that ends it, and -1 tells that
    // apart from a normal quit with 0.
    EXPECT_EQ(loop.exec(), -1);
    // "Silent" came first but lacks the `show` flag, so the alert takes the first message that has
    // it. All three are still in the reports.
    EXPECT_EQ(alertTexts(), QStringList({fatalText("\nError description:\nFirst shown\n")}));
    ASSERT_EQ(dialogs("reveal").size(), 1);
    EXPECT_EQ(dialogs("reveal").first()["path"].toString(),
              QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Quillmoor/Folvane/logs"));
    EXPECT_EQ(reports(), QStringList({"Fatal Error: Silent", "Fatal Error: First shown", "Fatal Error: Second shown"}));
}

TEST_F(ErrorPresentation, AFatalAlertWithoutMessageHasNoDescriptionAndNothingIsShownAfterIt)
{
    MainWindow window;
    report("", event::fatal | event::show);
    report("Later", event::show);
    settle();
    // An empty message drops the whole "Error description" part rather than leaving a heading with
    // nothing under it.
    EXPECT_EQ(alertTexts(), QStringList({fatalText("")}));
    EXPECT_EQ(reports(), QStringList({"Fatal Error: ", "Error: Later"}));
}

TEST_F(ErrorPresentation, WithoutAWindowNothingIsShownAndAFatalEventStillEndsTheAlerts)
{
    // No main window exists yet, so neither this event nor the fatal one can be shown, but both
    // are reported.
    report("Early", event::show);
    report("Fatal", event::fatal | event::show);
    settle();
    EXPECT_TRUE(DialogScript::instance().calls().isEmpty()) << "no alert, no logs folder";

    MainWindow window;
    report("Later", event::show);
    settle();
    // Even with a window now, the earlier fatal event keeps alerts off, though "Later" still joins
    // the reports.
    EXPECT_TRUE(DialogScript::instance().calls().isEmpty());
    EXPECT_EQ(reports(), QStringList({"Error: Early", "Fatal Error: Fatal", "Error: Later"}));
}

TEST_F(ErrorPresentation, ClearDropsTheReportsAndTheCountAndAlwaysSignals)
{
    QtErrorHandling& handler = QtErrorHandling::instance();
    QSignalSpy reportsChanged(&handler, &QtErrorHandling::reportsChanged);
    QSignalSpy countChanged(&handler, &QtErrorHandling::checkedReportsCountChanged);
    handler.clear();
    // Both signals come although there was nothing to clear. The totals below count on from here.
    EXPECT_EQ(reportsChanged.size(), 1);
    EXPECT_EQ(countChanged.size(), 1);

    report("Event", event::show);
    settle();
    // `setProperty` returns true only for a writable property, so this checks the way the
    // interface writes the count. It brings the second signal; the same value written again adds
    // none.
    EXPECT_TRUE(handler.setProperty("checkedReportsCount", 1)) << "the interface writes the count";
    handler.setCheckedReportsCount(1);
    EXPECT_EQ(countChanged.size(), 2) << "only a change signals";
    QPointer<QObject> first = handler.reports().first();
    handler.clear();
    EXPECT_TRUE(handler.reports().isEmpty());
    EXPECT_EQ(handler.checkedReportsCount(), 0);
    EXPECT_EQ(countChanged.size(), 3);
    // The cleared reports are deleted later, not at once, and no event loop runs here to do it.
    // Delivering the deferred deletions by hand lets the `QPointer` show that the report is really
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(EventReport, WritingTheSameValueSignalsNothing)
{
    EventReport report("Error", "Cannot open", nullptr);
    QSignalSpy typeChanged(&report, &EventReport::typeChanged);
    QSignalSpy messageChanged(&report, &EventReport::messageChanged);
    report.setType("Error");
    report.setMessage("Cannot open");
    EXPECT_TRUE(typeChanged.isEmpty());
    EXPECT_TRUE(messageChanged.isEmpty());
    // Written through the property system, as the interface would do it, and with new values, so
    // each signal now comes exactly once.
    report.setProperty("type", "Warning");
    report.setProperty("message", "Cannot read");
    EXPECT_EQ(typeChanged.size(), 1);
    EXPECT_EQ(messageChanged.size(), 1);
    EXPECT_EQ(report.type(), "Warning");
}

#include "ErrorPresentationTest.moc"
