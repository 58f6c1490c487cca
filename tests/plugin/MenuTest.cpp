/*
 * Drives Menu against a test host and compares the host's menu bar with what was added through
 * Menu. Each test starts a HostSession first, so a host exists before a Menu is built or an index
 * is looked up. The two helpers flatten the menu bar into text and name lists, so a single
 * comparison covers order, titles and enabled states. Clicks go through the host, which reaches
 * the functions given to addMenuItem.
 */
#include "plugin/AcrobatUI/Menu.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrobat::ui::Menu;
using acrohost::Host;
using acrohost::test::HostSession;

namespace {

// The items of the menu of that name on the menu bar, "-" before disabled ones.
std::string items(const Host& host, const std::string& menuName)
{
    for (const Host::MenuState& menu : host.menubar()) {
        if (menu.name != menuName)
            continue;
        std::string text;
        for (const Host::MenuItemState& item : menu.items)
            text += (text.empty() ? "" : " ") + std::string(item.enabled ? "" : "-") + item.title;
        return text;
    }
    // A menu that exists without items gives empty text, so a missing menu cannot pass for one.
    return "no menu";
}

std::vector<std::string> menuNames(const Host& host)
{
    std::vector<std::string> names;
    for (const Host::MenuState& menu : host.menubar())
        names.push_back(menu.name);
    return names;
}

} // namespace

TEST(Menu, ItemsFollowInTheOrderAddedWithTheirCommandsAndStates)
{
    HostSession session;
    Host& host = session.host();
    std::vector<std::string> ran;
    bool runEnabled = false;
    // Window sits at index 3 of File, Edit, View, Window, Help, so the new menu takes 3 and Window
    // moves to 4.
    Menu menu("FV:Menu", "Imposition", Menu::menuIndexByName("Window"));
    // Both functions capture by reference, so changing runEnabled later changes the item's state
    // without adding it again.
    menu.addMenuItem(
        "FV:Run", "Impose...", [&] { ran.push_back("run"); }, [&] { return runEnabled; });
    menu.addMenuItem("FV:Separator", "-", acrobat::ui::commandEmpty, acrobat::ui::enabledAlways);
    menu.addMenuItem(
        "FV:Site", "Website", [&] { ran.push_back("site"); }, acrobat::ui::enabledAlways);

    EXPECT_EQ(menuNames(host), (std::vector<std::string>{"File", "Edit", "View", "FV:Menu", "Window", "Help"}));
    EXPECT_EQ(items(host, "FV:Menu"), "-Impose... - Website");
    EXPECT_FALSE(host.click("FV:Run"));
    EXPECT_TRUE(host.click("FV:Separator"));
    EXPECT_TRUE(host.click("FV:Site"));
    EXPECT_EQ(ran, std::vector<std::string>{"site"});

    runEnabled = true;
    EXPECT_EQ(items(host, "FV:Menu"), "Impose... - Website");
    EXPECT_TRUE(host.click("FV:Run"));
    EXPECT_EQ(ran, (std::vector<std::string>{"site", "run"}));
    EXPECT_EQ(Menu::menuIndexByName("FV:Menu"), 3);
}

TEST(Menu, AnItemNeedsBothFunctions)
{
    HostSession session;
    Menu menu("FV:Menu", "Imposition", APPEND_MENU);
    EXPECT_THROW(menu.addMenuItem("FV:A", "A", nullptr, acrobat::ui::enabledAlways), std::invalid_argument);
    EXPECT_THROW(menu.addMenuItem("FV:B", "B", acrobat::ui::commandEmpty, nullptr), std::invalid_argument);
    // Neither rejected item may leave a trace in the host's menu.
    EXPECT_EQ(items(session.host(), "FV:Menu"), "");
}

TEST(Menu, MissingAndHiddenMenusHaveNoIndex)
{
    HostSession session;
    // The hidden menu still takes up a position: Window is found at 2, not at 1.
    session.host().setMenubar({{"File"}, {"Advanced", true}, {"Window"}, {"Help"}});
    EXPECT_EQ(Menu::menuIndexByName("Advanced"), -1);
    EXPECT_EQ(Menu::menuIndexByName("Tools"), -1);
    EXPECT_EQ(Menu::menuIndexByName("Window"), 2);
    EXPECT_EQ(Menu::menuIndexByName("Help"), 3);
}

// The host's records of a destroyed menu's items are gone with the menu: a
// click can no longer reach the freed command.
TEST(Menu, ADestroyedMenuLeavesTheMenuBar)
{
    HostSession session;
    Host& host = session.host();
    auto menu = std::make_unique<Menu>("FV:Menu", "Imposition", APPEND_MENU);
    menu->addMenuItem("FV:Site", "Website", acrobat::ui::commandEmpty, acrobat::ui::enabledAlways);
    // Kept from before the reset, to show afterwards that the host no longer knows this menu.
    const AVMenu raw = menu->rawMenu();
    menu.reset();
    EXPECT_EQ(menuNames(host), (std::vector<std::string>{"File", "Edit", "View", "Window", "Help"}));
    EXPECT_EQ(Menu::menuIndexByName("FV:Menu"), -1);
    // A disabled item makes click return false; an item that is gone makes it throw.
    EXPECT_THROW(host.click("FV:Site"), std::invalid_argument);
    EXPECT_THAT(acrohost::test::raiseMessage([&] { AVMenuRelease(raw); }), testing::EndsWith("Unknown menu."))
        << "released by its last holder";
}
