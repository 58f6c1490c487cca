/*
 * Drives the plug-in through its entry points as a host would: handshake, initialising, menu
 * clicks and unloading. The effects are read from the host's side, as its menubar, alerts and
 * opened addresses, and from the log. PluginInit and PluginUnload belong inside the life of one
 * HostSession, since both work on that session's menubar. Two tests at the end cover menu ids,
 * pipe names and the communicator's precondition.
 */
#include "plugin/PipeName.h"
#include "plugin/Plugin.h"
#include "plugin/PluginInit.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tests/support/LogFile.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>

using acrohost::Host;
using acrohost::test::alertTexts;
using acrohost::test::HostSession;
using testing::ElementsAre;

namespace {

// "<id> <title>[ disabled]" for each item of the plug-in's menu.
std::vector<std::string> pluginItems(const Host& host)
{
    std::vector<std::string> items;
    // The loop does not stop at the first match, so a second menu of the same name would show up
    // as repeated items.
    for (const Host::MenuState& menu : host.menubar()) {
        if (menu.name != "FVV3:Menu:Imposition")
            continue;
        for (const Host::MenuItemState& item : menu.items)
            items.push_back(item.name + " " + item.title + (item.enabled ? "" : " disabled"));
    }
    return items;
}

std::vector<std::string> menuNames(const Host& host)
{
    std::vector<std::string> names;
    for (const Host::MenuState& menu : host.menubar())
        names.push_back(menu.name);
    return names;
}

// The log's entries without their times.
std::vector<std::string> logEntries()
{
    std::vector<std::string> entries;
    const std::string text = folvane::test::logText().toStdString();
    // Only lines that start with a time count, so the indented detail lines of an entry are left
    // out. Group 1 is the rest of the line, level included.
    static const std::regex entry("^\\d\\d:\\d\\d:\\d\\d (.*)$", std::regex::multiline);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        entries.push_back((*it)[1]);
    return entries;
}

// A host with the plug-in initialised, unloaded again before the host goes.
class PluginSession : public HostSession
{
public:
    PluginSession() { PluginInit(); }
    ~PluginSession() { PluginUnload(); }
};

std::string onePagePdf(const char* name)
{
    return mupdf::test::writeTempFile(name, mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 100 50]"})));
}

} // namespace

TEST(PluginEntry, TheHandshakeSpeaksOnlyItsOwnVersion)
{
    HostSession session;
    PIHandshakeData_V0200 data;
    // The filler makes any write by a refused handshake visible. It also keeps a field that an
    // accepted handshake leaves unset from passing as null.
    std::memset(&data, 0xA5, sizeof data);
    PIHandshakeData_V0200 untouched = data;
    EXPECT_FALSE(PIHandshake(0x10000, &data));
    EXPECT_EQ(std::memcmp(&data, &untouched, sizeof data), 0);

    ASSERT_TRUE(PIHandshake(HANDSHAKE_V0200, &data));
    EXPECT_STREQ(ASAtomGetString(data.extensionName), "FVV3:Imposition");
    // Equal texts share one atom, so comparing the atoms compares the names.
    EXPECT_EQ(data.extensionName, GetExtensionName());
    // A set drops repeated values, so four entries mean four different callbacks; null would count
    // as one of them and is ruled out separately.
    const std::set<ASCallback> callbacks{data.exportHFTsCallback, data.importReplaceAndRegisterCallback,
                                         data.initCallback, data.unloadCallback};
    EXPECT_EQ(callbacks.size(), 4u);
    EXPECT_EQ(callbacks.count(nullptr), 0u);
    EXPECT_TRUE(PluginExportHFTs());
    EXPECT_TRUE(PluginImportReplaceAndRegister());
}

TEST(PluginEntry, InitializeBuildsTheMenuOnceAndUnloadTakesItAway)
{
    HostSession session;
    Host& host = session.host();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(PluginInit());
    // A second call must succeed without adding a menu or a log entry; the complete lists below
    // would show either.
    EXPECT_TRUE(PluginInit());
    EXPECT_THAT(menuNames(host), ElementsAre("File", "Edit", "View", "FVV3:Menu:Imposition", "Window", "Help"));
    // No document is open yet, so Run is listed as disabled, while the website item needs none.
    EXPECT_THAT(pluginItems(host), ElementsAre("FVV3:Menu:Run Impose... disabled", "FVV3:Imposition_Separator -",
                                               "FVV3:Menu:Website Website"));
    EXPECT_EQ(host.menubar()[3].title, "Imposition");

    // Opening a document is enough to enable Run; the plug-in is not called again in between.
    host.openInWindow(onePagePdf("open.pdf"));
    EXPECT_TRUE(host.isEnabled("FVV3:Menu:Run"));
    EXPECT_TRUE(host.click("FVV3:Menu:Website"));
    EXPECT_THAT(host.openedURLs(), ElementsAre("https://www.quillmoor.example/folvane"));

    EXPECT_TRUE(PluginUnload());
    EXPECT_THAT(menuNames(host), ElementsAre("File", "Edit", "View", "Window", "Help"));
    // The list is complete and in order: two calls of PluginInit leave a single set of start
    // entries.
    EXPECT_THAT(logEntries(), ElementsAre("INFORMATION: Plug-in initialization started",
                                          "INFORMATION: Folvane v3.6.5 Beta", "INFORMATION: Plugin initialization done",
                                          "INFORMATION: Unloading plugin...", "INFORMATION: Plugin unloaded"));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Folvane v3.6.5 Beta"));
}

// One starting menubar and the menu names expected once the plug-in has added its own.
struct MenuPlace
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::vector<Host::MenubarMenu> menubar;
    std::vector<std::string> after;
};

// Has no state of its own; it only ties the MenuPlace parameter to the test below.
class PluginMenuPlace : public testing::TestWithParam<MenuPlace>
{ };

TEST_P(PluginMenuPlace, TheMenuGoesBeforeAdvancedElseWindowElseHelpElseLast)
{
    HostSession session;
    // The menubar has to be set before PluginInit, which picks the place for the menu.
    session.host().setMenubar(GetParam().menubar);
    PluginInit();
    EXPECT_EQ(menuNames(session.host()), GetParam().after);
    PluginUnload();
}

// The order of preference beats the order in the bar: in the first case Window stands further
// left, yet the menu goes before Advanced. A hidden Advanced is passed over, although it stays in
// the bar and in the expected names.
INSTANTIATE_TEST_SUITE_P(
    Menubars, PluginMenuPlace,
    testing::Values(MenuPlace{"BeforeAdvanced",
                              {{"File"}, {"Window"}, {"Advanced"}, {"Help"}},
                              {"File", "Window", "FVV3:Menu:Imposition", "Advanced", "Help"}},
                    MenuPlace{"BeforeWindowWhenAdvancedIsHidden",
                              {{"File"}, {"Advanced", true}, {"Window"}, {"Help"}},
                              {"File", "Advanced", "FVV3:Menu:Imposition", "Window", "Help"}},
                    MenuPlace{"BeforeHelp", {{"File"}, {"Help"}}, {"File", "FVV3:Menu:Imposition", "Help"}},
                    MenuPlace{"Last", {{"File"}, {"Edit"}}, {"File", "Edit", "FVV3:Menu:Imposition"}}),
    [](const testing::TestParamInfo<MenuPlace>& info) { return info.param.name; });

TEST(PluginEntry, ADocumentWithoutPageCopyingGetsTheAlertAndNoRun)
{
    PluginSession session;
    Host& host = session.host();
    const QString locked = QDir::temp().filePath("nocopy.pdf");
    // The empty user password lets the file open without asking, while the owner password keeps
    // the ban on extraction in force. The assertion stops the test if qpdf fails, as there would
    // be no file to open.
    ASSERT_EQ(mupdf::test::runTool("qpdf", {"--encrypt", "", "owner", "256", "--extract=n", "--",
                                            QString::fromStdString(onePagePdf("plain.pdf")), locked}),
              0);
    host.openInWindow(locked.toStdString());
    // The click itself succeeds because the item is enabled for any open document here; the
    // permission is looked at only afterwards.
    EXPECT_TRUE(host.click("FVV3:Menu:Run"));
    EXPECT_THAT(alertTexts(host),
                ElementsAre("Note: This file can not be imposed due to the permission restrictions for page "
                            "copying.\n\nRemove the lock via the Document permissions in order to be able to use "
                            "this PDF with Folvane."));
    EXPECT_TRUE(host.isEnabled("FVV3:Menu:Run")) << "no run was started";
}

TEST(PluginEntry, MenuIdsAndPipeNames)
{
    EXPECT_EQ(fv::make_id("Imposition"), "FVV3:Menu:Imposition");
    EXPECT_STREQ(fv::Plugin::id, "FVV3:Imposition");
    std::set<std::string> names;
    // Ten letters allow 26^10, about 1.4 x 10^14, names, so a repeat among 100 would point to the
    // generator and not to chance.
    for (int i = 0; i < 100; ++i) {
        const std::string name = fv::newPipeName();
        EXPECT_TRUE(std::regex_match(name, std::regex("fv_[a-z]{10}"))) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 100u);
}

TEST(PluginEntry, ACommunicatorNeedsADelegate)
{
    // Only a runtime_error is caught; an exception of another type leaves the test body and fails
    // it as well.
    try {
        fv::Communicator communicator(nullptr);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Communicator delegate can not be nullptr.");
    }
}
