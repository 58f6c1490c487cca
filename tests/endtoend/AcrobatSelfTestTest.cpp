// The Developer menu's colour self-test in an application the editor started:
// every test colour goes through the real plug-in's conversion in the
// stand-in editor and comes back unchanged.
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/ImpositionRun.h"
#include "tests/support/DialogLog.h"
#include "tests/support/QStringPrinting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace endtoend_test;
using acrohost::program_test::onePagePdf;
using acrohost::program_test::pluginInBundle;
using acrohost::program_test::reportLines;
using testing::IsEmpty;

namespace {

using AcrobatSelfTest = RunTest;

// The reports the application showed, from its scripted dialogs.
QStringList shownTestResults()
{
    QStringList reports;
    for (const QJsonObject& call : folvane::test::dialogLogLines(qEnvironmentVariable("FOLVANE_UI_LOG"))) {
        // Both the kind and the title must match, so other information dialogs are passed over;
        // the reports keep the order of the log.
        if (call["kind"] == "info" && call["title"] == "Test Results")
            reports.append(call["details"].toString());
    }
    return reports;
}

} // namespace

TEST_F(AcrobatSelfTest, TwoRunsInOneSessionBothPassThroughTheRealPlugIn)
{
    // The temporary QSettings writes its value out when it is destroyed at the end of this
    // statement, so the setting is stored before the run starts the application.
    QSettings("Quillmoor", "Folvane").setValue("DeveloperMode", true);
    // Error replies are gathered here and compared after the run, so a failed menu click does not
    // keep the quit from being sent.
    QStringList problems;
    const ImpositionRun run = runImposition(pluginInBundle(FOLVANE_PROGRAM), onePagePdf("a.pdf"), [&] {
        testserver_test::RpcClient client(testServerPort());
        // Both passes go to the same application process, so anything the first leaves behind that
        // spoils the second shows up.
        for (int count = 0; count < 2; ++count) {
            const QJsonObject reply =
                client.call("chooseMenuItem", QJsonArray{"mainWindow/Developer/Run Acrobat Tests"});
            if (reply.contains("error"))
                problems.append(QJsonDocument(reply).toJson());
        }
        // The quit ends the run; without it the host would wait for its time-out and exit with
        // code 2.
        client.call("quit");
    });

    EXPECT_EQ(problems, QStringList());
    const QString passed = "Running Acrobat tests\nAcrobat tests PASSED\n";
    // The whole list is compared, so a missing, additional or differing report fails: a single
    // pass gives one entry against two.
    EXPECT_EQ(shownTestResults(), (QStringList{passed, passed}));
    EXPECT_EQ(run.host.exitCode, 0) << run.host.errors.toStdString();
    EXPECT_THAT(reportLines(run.host, "alert: "), IsEmpty());
    EXPECT_THAT(reportLines(run.host, "shown: "), IsEmpty()) << "the test's documents stay the application's own";
    EXPECT_EQ(run.applicationLog.filter(QRegularExpression("^ERROR:")), QStringList());
}
