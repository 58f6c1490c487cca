/*
 * Checks the platform calls alert and openURL: what the host records, what reaches standard error,
 * that another thread may call them, and that an alert raises once the host is gone.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using acrohost::test::alertTexts;
using acrohost::test::HostSession;

TEST(HostPlatform, AlertsAreKeptAndPrintedOneLineEach)
{
    HostSession session;
    testing::internal::CaptureStderr();
    alert("Error", "Unable to start\nTry again\n\nsoon");
    alert(nullptr, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "alert: Error: Unable to start\\nTry again\\n\\nsoon\n"
                                                      "alert: : \n");
    // The recorded text keeps its real line breaks, while the printed form escapes them to stay on
    // one line. A null title and a null text both become empty.
    EXPECT_EQ(alertTexts(session.host()),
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
    EXPECT_EQ(alertTexts(session.host()), std::vector<std::string>{"Error: from the server thread"});
    EXPECT_EQ(session.host().openedURLs(), std::vector<std::string>{"https://example.org/"});
}

TEST(HostPlatform, WithoutAHostTheCallsRaise)
{
    std::optional<HostSession> session(std::in_place);
    // Taken while the host is alive, because the call below goes through this table after the
    // session has ended.
    const auto table = gPlatformHFT;
    session.reset();
    EXPECT_THROW(table->alert("Error", "too late"), ASException);
}
