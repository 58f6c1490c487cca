// "Generate PDF" in an application the editor started: the export goes to the
// editor, which shows it, and the application ends the run by itself.
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/endtoend/ImpositionRun.h"
#include "tests/endtoend/RunningApplications.h"
#include "tests/support/QStringPrinting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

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

class ExportRoundTrip : public testing::Test
{
protected:
    ~ExportRoundTrip() override { killRunningApplications(); }
};

// The file a "shown: <file> "<title>"" line names.
QString shownFile(const std::string& line)
{
    const QString rest = QString::fromStdString(line).mid(QStringLiteral("shown: ").size());
    return rest.left(rest.lastIndexOf(QStringLiteral(" \"")));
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
        QTest::qWaitFor([&] {
            gate = client.call("getStringProperty", QJsonArray{"mainWindow/preflightContinue", "text"})["result"]
                       .toString();
            return gate == "Continue";
        });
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
    EXPECT_EQ(run.applicationLog.filter(QRegularExpression("^ERROR:")), QStringList());
    EXPECT_TRUE(QTest::qWaitFor([] { return runningApplications().empty(); }, 30000))
        << "the application quits once the export succeeded";
}
