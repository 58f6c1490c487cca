/*
 * Checks that platform::global::initialize opens the log and connects reported events to the log,
 * the console and the host's alerts. The tests start a HostSession, initialise, report events, and
 * then read back the log text and the alerts the host recorded. The session comes first because
 * the alerts go to its host. The last test covers opening addresses and numbering ids.
 */
#include "plugin/utils/Global.h"
#include "plugin/utils/Utils.h"
#include "tests/plugin/HostSession.h"
#include "tests/support/LogFile.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <thread>

using acrohost::test::alertTexts;
using acrohost::test::HostSession;
using toolbox::error::event;

namespace {

// The log without the time stamps.
std::string logText()
{
    // The multiline flag lets the caret match after each line break; without it only the first
    // entry would lose its time.
    return std::regex_replace(folvane::test::logText().toStdString(),
                              std::regex("^\\d\\d:\\d\\d:\\d\\d ", std::regex::multiline), "");
}

void report(const std::string& message, int type)
{
    // The description and the location are fixed, so the log's detail lines can be compared word
    // for word.
    toolbox::error::report(message, "why", toolbox::error::caller("void where()", std::this_thread::get_id()), type);
}

} // namespace

TEST(PlatformGlobal, InitializeOpensTheLogAndRegistersTheCouriers)
{
    HostSession session;
    // Capturing starts before initialize so that the very first entry is caught on the console
    // too.
    testing::internal::CaptureStdout();
    platform::global::initialize();
    EXPECT_EQ(toolbox::logger::log::instance().path(), toolbox::platform::applicationSupportFolder().toStdString() +
                                                           "/Quillmoor/Folvane/Logs/application-plugin-3.txt");
    EXPECT_EQ(logText(), "INFORMATION: Plug-in initialization started\n");
    report("Shown", event::show);
    EXPECT_THAT(logText(), testing::HasSubstr("Non-fatal event: Shown"));
    EXPECT_EQ(alertTexts(session.host()), std::vector<std::string>{"Error: Shown"});
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Plug-in initialization started"))
        << "the console has it too";
}

TEST(PlatformGlobal, EventsAreLoggedAtTheirLevelAndAlertedWhenShown)
{
    HostSession session;
    platform::global::initialize();
    struct Case
    {
        int type;
        const char* entry;
        bool alerted;
    };
    // The types are bit sums. In these cases bit 1 raises the alert, bit 2 makes the event fatal,
    // and bit 8 lifts the level from INFORMATION to WARNING, or to ERROR together with 2 or 4. So
    // 9 = 8 + 1 is a warning with an alert, and 10 = 8 + 2 an error without one.
    const Case cases[] = {
        {8, "WARNING:     Non-fatal event: type 8", false}, {9, "WARNING:     Non-fatal event: type 9", true},
        {1, "INFORMATION: Non-fatal event: type 1", true},  {10, "ERROR:       Fatal event: type 10", false},
        {3, "INFORMATION: Fatal event: type 3", true},      {12, "ERROR:       Non-fatal event: type 12", false},
    };
    // The host keeps earlier alerts, so the list grows from case to case and ends with types 9, 1
    // and 3. A case without an alert must leave it as it was.
    std::vector<std::string> expectedAlerts;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        const std::string message = "type " + std::to_string(c.type);
        report(message, c.type);
        EXPECT_THAT(logText(), testing::HasSubstr(std::string(c.entry) + "\n")) << c.type;
        if (c.alerted)
            expectedAlerts.push_back("Error: " + message);
        EXPECT_EQ(alertTexts(session.host()), expectedAlerts) << c.type;
    }
    // The captured text is dropped; capturing only keeps the reports out of the test's own output.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(logText(), testing::HasSubstr("WARNING:     Non-fatal event: type 8\n"
                                              "                       - Location = void where()\n"
                                              "                       - Error    = why\n"));
}

TEST(PlatformGlobal, AlertsComeFromAnyThread)
{
    HostSession session;
    platform::global::initialize();
    testing::internal::CaptureStdout();
    // Joining before the next call fixes the order of the two alerts and makes sure the first is
    // recorded when the list is read.
    std::thread([] { report("From the server", event::show | event::warning); }).join();
    platform::global::MessageBox("Title", "Text");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(alertTexts(session.host()), (std::vector<std::string>{"Error: From the server", "Title: Text"}));
}

TEST(PlatformUtils, AddressesGoToTheHostAndIdsCountFromZero)
{
    HostSession session;
    platform::utils::openURL("https://quillmoor.example/folvane");
    EXPECT_EQ(session.host().openedURLs(), std::vector<std::string>{"https://quillmoor.example/folvane"});
    // Exactly 0 is expected, so nothing that runs earlier may draw an id from the same counter.
    EXPECT_EQ(platform::utils::generateUniqueId(), 0u);
    EXPECT_EQ(platform::utils::generateUniqueId(), 1u);
}
