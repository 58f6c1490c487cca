#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

using acrohost::test::HostSession;

namespace {

std::vector<std::string> alertLines(const acrohost::Host& host)
{
    std::vector<std::string> lines;
    for (const acrohost::Alert& alert : host.alerts())
        lines.push_back(alert.title + ": " + alert.text);
    return lines;
}

} // namespace

TEST(HostPlatform, AlertsAreKeptAndPrintedOneLineEach)
{
    HostSession session;
    testing::internal::CaptureStderr();
    alert("Error", "Unable to start\nTry again\n\nsoon");
    alert(nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "alert: Error: Unable to start\\nTry again\\n\\nsoon\nalert: : \n");
    EXPECT_EQ(alertLines(session.host()),
              (std::vector<std::string>{"Error: Unable to start\nTry again\n\nsoon", ": "}));
}

TEST(HostPlatform, AnyThreadMayAlertAndOpenAddresses)
{
    HostSession session;
    testing::internal::CaptureStderr();
    std::thread([] {
        alert("Error", "from the server thread");
        openURL("https://example.org/");
    }).join();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(alertLines(session.host()), std::vector<std::string>{"Error: from the server thread"});
    EXPECT_EQ(session.host().openedURLs(), std::vector<std::string>{"https://example.org/"});
}

TEST(HostPlatform, WithoutAHostTheCallsRaise)
{
    std::optional<HostSession> session(std::in_place);
    const auto table = gPlatformHFT;
    session.reset();
    EXPECT_THROW(table->alert("Error", "too late"), ASException);
}
