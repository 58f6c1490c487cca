// "Generate PDF" in an application the editor started: the export goes to the
// editor, which shows it, and the application ends the run by itself; after a
// cancel it stays, with nothing shown.
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/ImpositionRun.h"
#include "tests/endtoend/RunningApplications.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace endtoend_test;
using acrohost::program_test::onePagePdf;
using acrohost::program_test::pluginInBundle;
using acrohost::program_test::reportLines;
using acrohost::program_test::runEnabled;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using ExportRoundTrip = RunTest;

// The file a "shown: <file> "<title>"" line names.
QString shownFile(const std::string& line)
{
    const QString rest = QString::fromStdString(line).mid(QStringLiteral("shown: ").size());
    return rest.left(rest.lastIndexOf(QStringLiteral(" \"")));
}

// The editor kept from answering while it lives, as a busy editor does: the
// application's requests wait.
class BusyEditor
{
public:
    BusyEditor()
        : m_hosts(runningProcesses(ACROHOST_PROGRAM))
    {
        signal(SIGSTOP);
    }
    ~BusyEditor() { signal(SIGCONT); }

    // Ends the editor as a crash would, in the middle of its work.
    void kill()
    {
        signal(SIGKILL);
        m_hosts.clear();
    }

private:
    void signal(int number) const
    {
        for (const RunningApplication& host : m_hosts)
            ::kill(host.pid, number);
    }

    std::vector<RunningApplication> m_hosts;
};

const QJsonArray generatePdfButton{"mainWindow/generatePDFButton"};
const char notResponding[] = "VozaruzAro - Acrobat plug-in is not responding, closing the connection.";

// Once the editor's document is the working one: from then on the main
// thread waits for the editor no more, and the click goes through.
bool waitForTheWorkingDocument(testserver_test::RpcClient& client)
{
    return QTest::qWaitFor([&] {
        return client.call("getStringProperty", QJsonArray{"mainWindow/view", "source"})["result"] ==
               "qrc:/qml/CentralWidget/CentralWidget.qml";
    });
}

// Clicks "Generate PDF"; true once the export's popup is up.
bool startExport(testserver_test::RpcClient& client)
{
    client.call("mouseClick", generatePdfButton);
    return client.call("existsAndVisible", QJsonArray{"mainWindow/cancelExportButton"})["result"].toBool();
}

// The application's errors and warnings, but for its notes of a wait for the
// source while a preview render held it, the render waiting for the stopped editor.
QStringList problemsLogged(const ImpositionRun& run)
{
    return run.applicationLog.filter(
        QRegularExpression("^(ERROR|WARNING):(?!.* has waited more than \\d+ ms for a document held by )"));
}

// The run ended as a successful export ends it: the editor was shown the
// imposed document, nobody was alerted, nothing wrong was logged and the
// application went by itself.
void expectTheExportShownAndTheRunEnded(const ImpositionRun& run)
{
    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(run.host.report, Contains(runEnabled));
    EXPECT_THAT(applicationAlerts(), IsEmpty());
    EXPECT_EQ(problemsLogged(run), QStringList());
    const std::vector<std::string> shown = reportLines(run.host, "shown: ");
    ASSERT_THAT(shown, SizeIs(1)) << run.applicationLog.join("\n").toStdString();
    const program_test::ImposedPdf imposed = program_test::readImposedPdf(shownFile(shown.front()));
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 2);
    EXPECT_TRUE(QTest::qWaitFor([] { return runningApplications().empty(); }, 30000))
        << "the application quits once the export succeeded";
}

// Every object the application made in the editor was freed there.
void expectNoObjectLeftInTheEditor(const ImpositionRun& run)
{
    EXPECT_THAT(run.pluginLog.filter("The run ended with no object held for the application"), SizeIs(1))
        << run.pluginLog.join("\n").toStdString();
}

// The pages as mutool draws them, at a resolution that shows misplaced content.
QList<QImage> renderedPages(const QString& pdf, const QString& name)
{
    const QString prefix = QDir::temp().filePath(name);
    if (QProcess::execute("mutool", {"draw", "-q", "-r", "36", "-o", prefix + "-%d.png", pdf}) != 0)
        return {};
    QList<QImage> pages;
    for (QImage page(prefix + "-1.png"); !page.isNull(); page.load(prefix + QString("-%1.png").arg(pages.size() + 1)))
        pages.append(page.convertToFormat(QImage::Format_RGB32));
    return pages;
}

} // namespace

TEST_F(ExportRoundTrip, GeneratePdfSavesTheImposedDocumentInTheEditorAndEndsTheRunWithoutAskingWhere)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", true);
    QJsonObject clicked;
    QString gate;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        clicked = client.call("mouseClick", QJsonArray{"mainWindow/generatePDFButton"});
        // A click while the checks still run meets the gate, as a running
        // check is no pass; the one-page source then passes every check and
        // the gate's button turns from "Continue Anyway" to "Continue".
        if (!client.call("existsAndVisible", QJsonArray{"mainWindow/preflightContinue"})["result"].toBool())
            return;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            gate = client.call("getStringProperty", QJsonArray{"mainWindow/preflightContinue", "text"})["result"]
                       .toString();
            return gate == "Continue";
        }));
        clicked = client.call("mouseClick", QJsonArray{"mainWindow/preflightContinue"});
    });

    EXPECT_NE(gate, "Continue Anyway") << "the preflight never passed";
    EXPECT_FALSE(clicked.contains("error")) << QJsonDocument(clicked).toJson().toStdString();
    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(run.host.report, Contains(runEnabled));
    const std::vector<std::string> shown = reportLines(run.host, "shown: ");
    ASSERT_THAT(shown, SizeIs(1)) << run.applicationLog.join("\n").toStdString();
    const program_test::ImposedPdf imposed = program_test::readImposedPdf(shownFile(shown.front()));
    EXPECT_TRUE(imposed.valid);
    EXPECT_EQ(imposed.pages, 2) << "the front and back of the default job's one sheet";
    EXPECT_EQ(run.applicationLog.filter(QRegularExpression("^(ERROR|WARNING):")), QStringList());
    EXPECT_TRUE(QTest::qWaitFor([] { return runningApplications().empty(); }, 30000))
        << "the application quits once the export succeeded";
    expectNoObjectLeftInTheEditor(run);
}

TEST_F(ExportRoundTrip, TheSavedDocumentRendersLikeTheInProcessExportOfTheSameJob)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    // The sample booklet with its colour bar's file missing: the placeholder
    // stands in, which the editor knows by a file of its own.
    QFile sample(EXAMPLES_FOLDER "/booklet.fvPreset");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray job = sample.readAll().replace("\"default.pdf\"", "\"gone.pdf\"");
    ASSERT_TRUE(job.contains("gone.pdf"));
    const QString preset = QDir::temp().filePath("booklet.fvPreset");
    QFile written(preset);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(job) == job.size());
    written.close();
    const QString source = EXAMPLES_FOLDER "/sample.pdf";
    // The job the application starts with: the last one it had.
    const QString presets = program_test::dataFolder() + "/presets_v3";
    QDir().mkpath(presets);
    ASSERT_TRUE(QFile::copy(preset, presets + "/_current"));
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), source, [] {
        testserver_test::RpcClient(testServerPort()).call("mouseClick", QJsonArray{"mainWindow/generatePDFButton"});
    });
    const std::vector<std::string> shown = reportLines(run.host, "shown: ");
    ASSERT_THAT(shown, SizeIs(1)) << run.applicationLog.join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return runningApplications().empty(); }, 30000));

    const QString inProcess = QDir::temp().filePath("in process.pdf");
    const program_test::ProgramRun imposed =
        program_test::runChild({"--impose", "--ignore-preflight", "--project=" + preset, source, inProcess});
    ASSERT_EQ(imposed.exitCode, 0) << imposed.console().toStdString();
    const QList<QImage> expected = renderedPages(inProcess, "in-process");
    const QList<QImage> actual = renderedPages(shownFile(shown.front()), "editor");
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(program_test::readImposedPdf(shownFile(shown.front())).pages, expected.size());
    EXPECT_EQ(run.applicationLog.filter(QRegularExpression("^(ERROR|WARNING):")).filter("placeholder"), QStringList());
    for (int page = 0; page < expected.size(); ++page) {
        ASSERT_EQ(actual[page].size(), expected[page].size()) << page;
        EXPECT_LT(folvane::test::shareOfDifferentPixels(actual[page], expected[page]), 0.005) << page;
    }
}

// A cancel stops the export, not the link: what the export made in the editor
// is freed there, and the plug-in holds nothing once the run ends.
TEST_F(ExportRoundTrip, AnExportCancelledInAnEditorThatAnswersLeavesNoObjectInTheEditor)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    // Enough pages for the cancel to come while the export runs.
    const QString pdf = QString::fromStdString(mupdf::test::writeTempFile(
        "many.pdf",
        mupdf::test::buildPdf(mupdf::test::pageTree(std::vector<std::string>(400, "/MediaBox [0 0 100 50]")))));
    bool ready = false;
    bool exporting = false;
    bool ended = false;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), pdf, [&] {
        testserver_test::RpcClient client(testServerPort());
        ready = waitForTheWorkingDocument(client);
        exporting = startExport(client);
        client.call("mouseClick", QJsonArray{"mainWindow/cancelExportButton"});
        ended = QTest::qWaitFor(
            [&] { return !client.call("existsAndVisible", QJsonArray{"mainWindow/popupHost"})["result"].toBool(); },
            10000);
        client.call("quit");
    });

    ASSERT_TRUE(ready);
    ASSERT_TRUE(exporting) << "the click did not start the export";
    ASSERT_THAT(reportLines(run.host, "shown: "), IsEmpty()) << "the export ended before the cancel";
    EXPECT_TRUE(ended);
    EXPECT_THAT(applicationAlerts(), IsEmpty());
    EXPECT_EQ(problemsLogged(run), QStringList());
    EXPECT_THAT(run.applicationLog.filter("silent"), IsEmpty());
    expectNoObjectLeftInTheEditor(run);
}

// Cancel does not wait for a busy editor: the export ends at once and shows
// nothing, the application stays, and once the editor goes on the link still
// answers each request with its own reply.
TEST_F(ExportRoundTrip, AnExportCancelledWhileTheEditorIsStoppedEndsAtOnceAndTheNextOneIsShown)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    QStringList problems;
    bool ready = false;
    bool endedWhileStopped = false;
    bool stayed = false;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        ready = waitForTheWorkingDocument(client);
        const auto click = [&](const char* button) {
            const QJsonObject clicked = client.call("mouseClick", QJsonArray{button});
            if (clicked.contains("error"))
                problems.append(QJsonDocument(clicked).toJson());
        };
        // Until it has faded out, the popup takes the clicks.
        const auto popupShown = [&] {
            return client.call("existsAndVisible", QJsonArray{"mainWindow/popupHost"})["result"].toBool();
        };
        {
            // The export waits at its first request until the cancel is in.
            const BusyEditor busy;
            click("mainWindow/generatePDFButton");
            click("mainWindow/cancelExportButton");
            endedWhileStopped = QTest::qWaitFor([&] { return !popupShown(); }, 10000);
        }
        stayed = runningApplications().size() == 1;
        click("mainWindow/generatePDFButton");
    });

    ASSERT_TRUE(ready);
    EXPECT_EQ(problems, QStringList());
    EXPECT_TRUE(endedWhileStopped) << "the cancelled export still waited for the editor";
    EXPECT_TRUE(stayed);
    expectTheExportShownAndTheRunEnded(run);
}

// Quitting does not wait for an editor that has fallen silent: the export
// under way and every other request waiting for it are given up.
TEST_F(ExportRoundTrip, QuittingWhileTheEditorIsStoppedEndsTheApplicationWithinSeconds)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    // What the application still waits for a stopped editor after a quit is
    // seconds; a moment here.
    qputenv("FOLVANE_LINK_STOP_PATIENCE_MS", "300");
    const auto patience = qScopeGuard([] { qunsetenv("FOLVANE_LINK_STOP_PATIENCE_MS"); });
    bool ready = false;
    bool exporting = false;
    bool ended = false;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        ready = waitForTheWorkingDocument(client);
        const BusyEditor busy;
        exporting = startExport(client);
        client.call("quit");
        ended = QTest::qWaitFor([] { return runningApplications().empty(); }, 15000);
    });

    ASSERT_TRUE(ready);
    EXPECT_TRUE(exporting) << "the click did not start the export";
    EXPECT_TRUE(ended) << "the application waited for the stopped editor:\n"
                       << run.applicationLog.join('\n').toStdString();
    EXPECT_THAT(applicationAlerts(), IsEmpty());
    EXPECT_EQ(run.applicationLog.filter("Fatal event"), QStringList());
    // The editor goes on to answer an application that has ended: that is the run's end.
    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(reportLines(run.host, "shown: "), IsEmpty());
}

// An editor stopped for less than the link's silence limit (half an hour,
// shortened here) is waited for, the export as the pings, and the export
// goes on where it stood.
TEST_F(ExportRoundTrip, AnEditorStoppedForLessThanTheSilenceLimitIsWaitedForAndShowsTheExportOnceItGoesOn)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    qputenv("FOLVANE_LINK_SILENCE_LIMIT_MS", "30000");
    const auto limit = qScopeGuard([] { qunsetenv("FOLVANE_LINK_SILENCE_LIMIT_MS"); });
    bool ready = false;
    bool exporting = false;
    bool waiting = false;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        ready = waitForTheWorkingDocument(client);
        const BusyEditor busy;
        exporting = startExport(client);
        // Longer than the pause between two pings.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        waiting = runningApplications().size() == 1;
    });

    ASSERT_TRUE(ready);
    EXPECT_TRUE(exporting) << "the click did not start the export";
    EXPECT_TRUE(waiting) << "the application did not wait for the stopped editor";
    expectTheExportShownAndTheRunEnded(run);
}

// However long the application would wait for a busy editor, one that is gone
// ends the link as soon as its end of the socket closes.
TEST_F(ExportRoundTrip, AnEditorKilledDuringTheExportBreaksTheLinkAtOnce)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    bool ready = false;
    bool exporting = false;
    bool ended = false;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        ready = waitForTheWorkingDocument(client);
        BusyEditor busy;
        exporting = startExport(client);
        busy.kill();
        ended = QTest::qWaitFor([] { return runningApplications().empty(); }, 30000);
    });

    ASSERT_TRUE(ready);
    EXPECT_TRUE(exporting) << "the click did not start the export";
    EXPECT_TRUE(ended) << "the application still waits for an editor that is gone";
    EXPECT_THAT(run.applicationLog, Contains(QString("ERROR:       Fatal event: ") + notResponding));
    const QStringList alerts = applicationAlerts();
    EXPECT_EQ(alerts.filter("A fatal error has occurred").size(), 1) << alerts.join("\n").toStdString();
}

// The editor would end the link on a file it cannot open: one that is no PDF,
// and one whose first bytes pass for a PDF but that is damaged inside.
TEST_F(ExportRoundTrip, MarkFilesThatDoNotOpenAreLeftOutNamedToTheUserAndTheRunStillExports)
{
    QSettings("Quillmoor", "Folvane").setValue("RunPreflightOnImposition", false);
    const struct
    {
        const char* folder;
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"Custom Marks", "notes.pdf", "not a PDF at all\n"},
        {"Color Bars", "damaged.pdf", "%PDF-1.4\nno objects, only garbage\n"},
    };
    QStringList paths;
    for (const auto& file : files) {
        const QString folder = program_test::dataFolder() + "/images/" + file.folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile written(folder + "/" + file.name);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly) && written.write(file.bytes) == file.bytes.size());
        paths.append(QDir::toNativeSeparators(written.fileName()));
    }
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [] {
        testserver_test::RpcClient(testServerPort()).call("mouseClick", QJsonArray{"mainWindow/generatePDFButton"});
    });

    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(reportLines(run.host, "shown: "), SizeIs(1)) << run.applicationLog.join("\n").toStdString();
    EXPECT_THAT(applicationAlerts(), testing::UnorderedElementsAre("System file '" + paths[0] + "' failed to load",
                                                                   "System file '" + paths[1] + "' failed to load"));
    EXPECT_TRUE(QTest::qWaitFor([] { return runningApplications().empty(); }, 30000));
}
