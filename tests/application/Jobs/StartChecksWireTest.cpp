// What the start checks carry between the program and its steps helper,
// through the wire and back.
#include "application/Jobs/StartChecks.h"
#include "tests/application/Steps/StepRoundTrip.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using folvane::test::RoundTrip;

TEST(StartChecksWireTest, TheStartChecksRequestReportAndProblemComeBackAsTheyWent)
{
    // The two checks differ in kind, and the second path holds a letter outside ASCII, so a
    // swapped order or a lost encoding would show in the comparisons below.
    const std::optional<CheckPaths::Request> request = RoundTrip<CheckPaths>::request(
        {{{PathCheck::Exists, "/presets/a.fvPreset"}, {PathCheck::FolderMade, "/out/é"}}});
    // Stops the test when nothing came back, since the lines below dereference the optional; the
    // size is likewise settled before index 1 is used.
    ASSERT_TRUE(request);
    ASSERT_EQ(request->checks.size(), 2u);
    EXPECT_EQ(request->checks[1].need, PathCheck::FolderMade);
    EXPECT_EQ(request->checks[1].path, "/out/é");

    const std::optional<CheckPaths::Report> report = RoundTrip<CheckPaths>::report({1});
    ASSERT_TRUE(report);
    EXPECT_EQ(report->asking, 1);

    // The three values are the kind, the check and the reason, each compared on its own below.
    const std::optional<PathProblem> problem = RoundTrip<CheckPaths>::result({PathProblem::Refused, 1, "a link"});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->kind, PathProblem::Refused);
    EXPECT_EQ(problem->check, 1);
    EXPECT_EQ(problem->reason, "a link");
}

} // namespace
