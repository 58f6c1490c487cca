// What the start checks and the sweeps of output folders carry between the
// program and its steps helper, through the wire and back.
#include "application/Jobs/OutputSweep.h"
#include "application/Jobs/StartChecks.h"
#include "tests/application/Steps/StepRoundTrip.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using folvane::test::RoundTrip;

TEST(JobStepsWireTest, TheStartChecksRequestReportAndProblemComeBackAsTheyWent)
{
    // Two checks with different needs go in and the second is looked at, so a list that lost its
    // order would show. The é in its path takes two bytes in UTF-8 and must come back as the same
    // letter.
    const std::optional<CheckPaths::Request> request = RoundTrip<CheckPaths>::request(
        {{{PathCheck::Exists, "/presets/a.fvPreset"}, {PathCheck::FolderMade, "/out/é"}}});
    ASSERT_TRUE(request);
    ASSERT_EQ(request->checks.size(), 2u);
    EXPECT_EQ(request->checks[1].need, PathCheck::FolderMade);
    EXPECT_EQ(request->checks[1].path, "/out/é");

    const std::optional<CheckPaths::Report> report = RoundTrip<CheckPaths>::report({1});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->asking, 1);

    const std::optional<PathProblem> problem = RoundTrip<CheckPaths>::result({PathProblem::Refused, 1, "a link"});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, PathProblem::Refused);
    EXPECT_EQ(problem->check, 1);
    EXPECT_EQ(problem->reason, "a link");
}

TEST(JobStepsWireTest, ASweepsRequestComesBackAsItWent)
{
    const std::optional<SweepOutputFolder::Request> request = RoundTrip<SweepOutputFolder>::request({"/out/é"});
    ASSERT_TRUE(request);
    EXPECT_EQ(request->folder, "/out/é");
    // No field of the result is compared: the check is that a result with nothing set still comes
    // back as one.
    EXPECT_TRUE(RoundTrip<SweepOutputFolder>::result({}));
}

} // namespace
