// What a batch's steps carry between the program and its steps helper,
// through the wire and back.
#include "application/Batch/BatchJob.h"
#include "tests/application/Steps/StepRoundTrip.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using folvane::test::RoundTrip;
using namespace std::chrono_literals;

// Each value is sent through RoundTrip and compared field by field, so a field that is written but
// not read back, or read in another order, shows up here.
TEST(BatchStepsWireTest, AJobsRequestReportsAndEndComeBackAsTheyWent)
{
    // The inner braces fill the child's program path and its time limit, which must come back as
    // the same duration.
    const std::optional<RunBatchJob::Request> request =
        RoundTrip<RunBatchJob>::request({"/in/a.pdf", "/out/a_Imposed.pdf", "/p/booklet.fvPreset", {"/bin/f", 90s}});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->source, "/in/a.pdf");
    EXPECT_EQ(request->target, "/out/a_Imposed.pdf");
    EXPECT_EQ(request->presetPath, "/p/booklet.fvPreset");
    EXPECT_EQ(request->child.path, "/bin/f");
    EXPECT_EQ(request->child.timeLimit, 90s);

    // A report is one alternative of a variant. The check for a value and for the alternative
    // comes before std::get, which would throw on another one.
    const std::optional<JobReports> line = RoundTrip<RunBatchJob>::report(LogAppended{"Source file: /in/a.pdf"});
    ASSERT_TRUE(line && std::holds_alternative<LogAppended>(*line));
    EXPECT_EQ(std::get<LogAppended>(*line).text, "Source file: /in/a.pdf");
    const std::optional<JobReports> status = RoundTrip<RunBatchJob>::report(StatusSet{3});
    ASSERT_TRUE(status && std::holds_alternative<StatusSet>(*status));
    EXPECT_EQ(std::get<StatusSet>(*status).status, 3);
    // This report has no fields, so its kind is all that can be compared.
    const std::optional<JobReports> cleared = RoundTrip<RunBatchJob>::report(LogCleared{});
    EXPECT_TRUE(cleared && std::holds_alternative<LogCleared>(*cleared));

    // The fields checked below get recognisable contents, including the flag, so that one lost on
    // the way can't pass unnoticed.
    ImpositionProcessResult failed;
    failed.outcome = {RunOutcome::State::Failed, {"Preset missing"}, {"a warning"}, true};
    failed.processFailure = "Imposition process crashed";
    failed.output = "printed\n";
    const std::optional<ImpositionProcessResult> ended = RoundTrip<RunBatchJob>::result(failed);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->outcome.state, RunOutcome::State::Failed);
    EXPECT_EQ(ended->outcome.errors, QStringList{"Preset missing"});
    EXPECT_EQ(ended->outcome.warnings, QStringList{"a warning"});
    EXPECT_TRUE(ended->outcome.sourceRepaired);
    EXPECT_EQ(ended->processFailure, "Imposition process crashed");
    EXPECT_EQ(ended->output, "printed\n");
}

} // namespace
