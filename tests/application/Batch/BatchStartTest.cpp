/*
 * Starts batches through BatchModeController, from a script or by a direct call, and checks what a
 * refusal reports, how outputs are named and what Settings holds afterwards. Each test first lets
 * the fixture's prepare fill the controller, then changes the one value under test, then starts. A
 * start returns while its jobs may still run, so tests that look at results wait with finishes
 * first. Settings is one shared instance, through which a later controller picks up what an
 * earlier batch stored.
 */
#include "basics/Settings.h"
#include "tests/application/Batch/BatchFixture.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>

#include <functional>

using namespace folvane::test;

namespace {

// A controller owned by a script engine, as the batch view holds it.
class ScriptedBatch
{
public:
    ScriptedBatch()
        : controller(new BatchModeController)
    {
        // newQObject gives the parentless controller to the engine, which deletes it, so no test
        // may delete it. The global property keeps it reachable, so that the garbage collector
        // leaves it alone while the raw pointer is in use.
        m_engine.globalObject().setProperty("batch", m_engine.newQObject(controller));
    }

    // The value of the script, or the message of the error it raised.
    QString evaluate(const QString& script)
    {
        const QJSValue result = m_engine.evaluate(script);
        // The prefix tells a raised error from a returned string. A start that raises nothing
        // returns no value and so reads as "undefined".
        return result.isError() ? "error: " + result.property("message").toString() : result.toString();
    }

private:
    QJSEngine m_engine;

public:
    BatchModeController* const controller;
};

struct RefusalCase
{
    // Becomes the last part of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores.
    const char* name;
    // Runs after prepare, so it spoils a single value of a batch that could otherwise start.
    std::function<void(BatchModeController&, const QString& folder)> setUp;
    // Holds %1 where the temporary folder belongs, because the cases are built before a fixture
    // has a folder.
    QString message;
};

class BatchRefusalTest : public BatchFixture, public testing::WithParamInterface<RefusalCase>
{ };

// Every refusal leaves the controller idle, its settings and jobs as they were.
TEST_P(BatchRefusalTest, RaisesTheMessageInTheOwningEngine)
{
    ScriptedBatch batch;
    prepare(*batch.controller, {source("report.pdf")});
    GetParam().setUp(*batch.controller, m_folder.path());

    // With a folder /tmp/x the first case expects "error: Unable to find preset at
    // '/tmp/x/Gone.fvPreset'." and the cancelling line. A message without %1 passes through
    // replace unchanged.
    EXPECT_EQ(batch.evaluate("batch.start()"), "error: " + QString(GetParam().message).replace("%1", m_folder.path()));
    EXPECT_FALSE(batch.controller->running());
    EXPECT_TRUE(batch.controller->jobs().isEmpty());
    EXPECT_EQ(Settings::instance().batchPresetPath(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Checks, BatchRefusalTest,
    testing::Values(
        RefusalCase{
            "MissingPreset",
            [](BatchModeController& batch, const QString& folder) { batch.setPresetPath(folder + "/Gone.fvPreset"); },
            "Unable to find preset at '%1/Gone.fvPreset'.\nBatch processing cancelled."},
        RefusalCase{"OutputFolderUnderAFile",
                    [](BatchModeController& batch, const QString& folder) {
                        // The source report.pdf is a file by now, and no folder can be made
                        // beneath a file.
                        batch.setOutputFolder(folder + "/report.pdf/out");
                    },
                    "Unable to create output directory '%1/report.pdf/out'.\nBatch processing cancelled."},
        RefusalCase{"TemplateWithoutPlaceholder",
                    [](BatchModeController& batch, const QString&) { batch.setOutputTemplate("  {nam}e "); },
                    "Invalid output name template '{nam}e', it must be empty or contain '{name}' "
                    "placeholder.\nBatch processing cancelled."},
        RefusalCase{"NoSources", [](BatchModeController& batch, const QString&) { batch.setSourceFiles({}); },
                    "Source file list is empty. Nothing to process.\nBatch processing cancelled."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The output folder is made before the source list is checked, and a later refusal doesn't take it
// away. Both missing levels, new and out, are made.
TEST_F(BatchFixture, RefusedBatchKeepsTheOutputFolderItCreated)
{
    ScriptedBatch batch;
    prepare(*batch.controller, {});
    batch.controller->setOutputFolder(path("new/out"));

    EXPECT_EQ(batch.evaluate("batch.start()"),
              "error: Source file list is empty. Nothing to process.\nBatch processing cancelled.");
    EXPECT_TRUE(QFileInfo(path("new/out")).isDir());
}

TEST_F(BatchFixture, SecondStartWhileABatchRunsIsRefused)
{
    ScriptedBatch batch;
    // The job waits for a file that isn't there yet, which keeps the first batch running during
    // the second start however fast the machine is.
    prepare(*batch.controller, {source("first.pdf", {"wait " + path("release")})});
    ASSERT_EQ(batch.evaluate("batch.start()"), "undefined");
    batch.controller->setSourceFiles({source("second.pdf")});

    EXPECT_EQ(batch.evaluate("batch.start()"), "error: Another batch is already running");

    // Creating the file lets the first job end. The single target then shows that the sources set
    // during the run joined neither batch.
    QFile(path("release")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(finishes(*batch.controller));
    EXPECT_EQ(targets(*batch.controller), QStringList{output + "/first_Imposed.pdf"});
}

// This controller lives on the stack and belongs to no script engine, so there is nowhere to raise
// the error and the message goes to the log.
TEST_F(BatchFixture, RefusalWithoutAnEngineIsLogged)
{
    logText(); // sends the log to its file
    BatchModeController controller;
    prepare(controller, {});

    controller.start();

    EXPECT_TRUE(logText().contains("ERROR:       Source file list is empty. Nothing to process.\n"));
    EXPECT_FALSE(controller.running());
}

TEST_F(BatchFixture, JobsAreSeenByScriptsWithTheirProperties)
{
    ScriptedBatch batch;
    prepare(*batch.controller, {source("in/report.pdf")});
    ASSERT_EQ(batch.evaluate("batch.start()"), "undefined");
    ASSERT_TRUE(finishes(*batch.controller));

    // A script's value is that of its last expression, here the joined fields. The status reaches
    // the script as a number, and the target lies directly in the output folder, without the
    // source's "in" folder.
    EXPECT_EQ(batch.evaluate("var job = batch.jobs[0]; [batch.jobs.length, job.source, job.target, job.presetName, "
                             "job.status].join('|')"),
              "1|" + path("in/report.pdf") + "|" + output + "/report_Imposed.pdf|Booklet|2");
}

struct TemplateCase
{
    const char* name;
    QString nameTemplate;
    QString sourceName;
    QString targetName;
    // What Settings keeps: the template without its outer blanks, or the default where nothing
    // else was given. The case of the placeholder is kept.
    QString storedTemplate;
};

class BatchTemplateTest : public BatchFixture, public testing::WithParamInterface<TemplateCase>
{ };

TEST_P(BatchTemplateTest, NamesTheTargetAndRemembersTheSetUp)
{
    BatchModeController controller;
    prepare(controller, {source("in/" + GetParam().sourceName)});
    controller.setOutputTemplate(GetParam().nameTemplate);

    controller.start();
    ASSERT_TRUE(finishes(controller));

    EXPECT_EQ(targets(controller), QStringList{output + "/" + GetParam().targetName});
    EXPECT_EQ(statuses(controller), QList<int>{BatchJob::Done});
    const Settings& settings = Settings::instance();
    EXPECT_EQ(settings.batchPresetPath(), preset);
    EXPECT_EQ(settings.batchOutputFolder(), output);
    EXPECT_EQ(settings.batchOutputTemplate(), GetParam().storedTemplate);
    // A new controller reads the stored template when it is constructed, so the set-up outlives
    // the controller that ran the batch.
    EXPECT_EQ(BatchModeController().outputTemplate(), GetParam().storedTemplate);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, BatchTemplateTest,
    testing::Values(TemplateCase{"PlaceholderInCapitals", "{NAME}-x", "report.pdf", "report-x.pdf", "{NAME}-x"},
                    TemplateCase{"SuffixAlwaysAdded", "{name}.pdf", "report.pdf", "report.pdf.pdf", "{name}.pdf"},
                    TemplateCase{"BlanksGiveTheDefault", "   ", "report.pdf", "report_Imposed.pdf", "{name}_Imposed"},
                    TemplateCase{"LastSuffixOnlyLeavesTheName", " {name} ", "a.b.pdf", "a.b.pdf", "{name}"},
                    TemplateCase{"EveryPlaceholder", "{name}-{Name}", "x.pdf", "x-x.pdf", "{name}-{Name}"}),
    [](const testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });

} // namespace
