#include "tests/endtoend/ImpositionRun.h"
#include "tests/endtoend/RunningApplications.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace endtoend_test;
using acrohost::program_test::onePagePdf;
using acrohost::program_test::reportLines;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

const std::string runEnabled = "item: FVV3:Menu:Run \"Impose...\" enabled";

class ImpositionRunTest : public testing::Test
{
protected:
    // A failed run leaves nothing running.
    ~ImpositionRunTest() override { killRunningApplications(); }
};

} // namespace

TEST_F(ImpositionRunTest, AnApplicationThatNeverConnectsEndsTheRunAlertingOnlyWhenItCannotStart)
{
    const struct
    {
        const char* name;
        QString application;
        std::vector<std::string> alertStarts;
    } cases[] = {
        {"missing", "", {"alert: Error: Unable to start Folvane\\n"}},
        {"exiting at once", "/bin/false", {}},
    };
    for (const auto& c : cases) {
        const ImpositionRun run = runImposition(bundleWith(c.application), onePagePdf("a.pdf"));
        EXPECT_EQ(run.host.exitCode, 0) << c.name << run.host.errors.toStdString();
        const std::vector<std::string> alerts = reportLines(run.host, "alert: ");
        ASSERT_EQ(alerts.size(), c.alertStarts.size()) << c.name;
        for (std::size_t at = 0; at < alerts.size(); ++at)
            EXPECT_THAT(alerts[at], StartsWith(c.alertStarts[at])) << c.name;
        EXPECT_THAT(run.host.report, Contains(runEnabled)) << c.name;
    }
}
