/*
 * Checks how the host keeps its menu bar: where menus and items are placed, how they are found,
 * who holds them and when an item may be clicked. Tests build menus with newMenu and addItem, then
 * compare the whole bar as one line of text from bar. The item callbacks write into the shared
 * list calls, which shows when the host asks for an item's state and when it runs the item.
 * Handles are reference counted, so the order of adding, removing and releasing matters.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using acrohost::Host;
using acrohost::test::HostSession;
using acrohost::test::raiseMessage;

namespace {

// What the item callbacks below were asked, in order.
std::vector<std::string> calls;

void execute(void* name)
{
    calls.push_back(std::string("run ") + static_cast<const char*>(name));
}

// The prefix decides: "on-b" is enabled, "off-c" is not. The question is logged before it is
// answered, so a test can check how often and in which order the host asks.
ASBool enabledWhenNamedOn(void* name)
{
    calls.push_back(std::string("ask ") + static_cast<const char*>(name));
    return std::string(static_cast<const char*>(name)).rfind("on", 0) == 0;
}

// The two overloads differ in the return type of the procedure they wrap. The cast drops the
// signature, so a procedure must go into an item slot that calls it with its real type.
ASCallback callback(void (*proc)(void*))
{
    return ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(proc));
}

ASCallback callback(ASBool (*proc)(void*))
{
    return ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(proc));
}

// The menu bar as "name(item item) name(item)", hidden menus marked with "~",
// disabled items with "-".
std::string bar(const Host& host)
{
    std::string text;
    // Taking the menu bar runs the enabled tests of its items, so each call of bar can add "ask"
    // entries to calls.
    for (const Host::MenuState& menu : host.menubar()) {
        text += (text.empty() ? "" : " ") + std::string(menu.hidden ? "~" : "") + menu.name + "(";
        // The first item is recognised by its address and gets no leading space, which works
        // because item is a reference into the list and not a copy.
        for (const Host::MenuItemState& item : menu.items)
            text += (&item == &menu.items.front() ? "" : " ") + std::string(item.enabled ? "" : "-") + item.name;
        text += ")";
    }
    return text;
}

AVMenu newMenu(const char* name)
{
    return AVMenuNew(name, name, gExtensionID);
}

// A new item of that name added to the menu, its callbacks given the name;
// the caller's reference is released.
void addItem(AVMenu menu, const char* name, AVMenuIndex position = APPEND_MENUITEM)
{
    const AVMenuItem item = AVMenuItemNew(name, name, nullptr, true, NO_SHORTCUT, 0, nullptr, gExtensionID);
    // The name pointer itself is the client data and is read again whenever a callback runs, so
    // the text has to outlive the item. The string literals used by the tests do.
    AVMenuItemSetExecuteProc(item, callback(&execute), const_cast<char*>(name));
    AVMenuItemSetComputeEnabledProc(item, callback(&enabledWhenNamedOn), const_cast<char*>(name));
    AVMenuAddMenuItem(menu, item, position);
    AVMenuItemRelease(item);
}

} // namespace

TEST(HostMenus, MenusGoOnTheBarAtTheirPosition)
{
    HostSession session;
    EXPECT_EQ(bar(session.host()), "File() Edit() View() Window() Help()");
    const AVMenubar menubar = AVAppGetMenubar();
    // The positions apply one after the other. A at 3 goes before Window, B at 0 moves the rest to
    // the right, and C is appended. The negative -5 also lands at the end. By then nine menus are
    // on the bar, so 9 is the end again and E goes last.
    const std::pair<const char*, AVMenuIndex> placed[] = {{"A", 3}, {"B", 0}, {"C", APPEND_MENU}, {"D", -5}, {"E", 9}};
    for (const auto& [name, position] : placed) {
        const AVMenu menu = newMenu(name);
        AVMenubarAddMenu(menubar, menu, position);
        AVMenuRelease(menu);
    }
    EXPECT_EQ(bar(session.host()), "B() File() Edit() View() A() Window() Help() C() D() E()");
    EXPECT_THAT(raiseMessage([&] { AVMenubarAddMenu(menubar, AVMenubarAcquireMenuByName(menubar, "A"), 0); }),
                testing::EndsWith("The menu is on the menu bar already."));
    EXPECT_THAT(raiseMessage([] { AVMenubarAddMenu(reinterpret_cast<AVMenubar>(2), newMenu("F"), 0); }),
                testing::EndsWith("Unknown menu bar."));
}

TEST(HostMenus, MenusAreFoundByNameAndHiddenOnesHaveNoIndex)
{
    HostSession session;
    // The second field marks a menu as hidden. Advanced still counts as a place on the bar, so
    // Help has index 2, but it gets no index itself.
    session.host().setMenubar({{"File"}, {"Advanced", true}, {"Help"}});
    const AVMenubar menubar = AVAppGetMenubar();
    const AVMenu help = AVMenubarAcquireMenuByName(menubar, "Help");
    EXPECT_EQ(AVMenubarGetMenuIndex(menubar, help), 2);
    const AVMenu advanced = AVMenubarAcquireMenuByName(menubar, "Advanced");
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(AVMenubarGetMenuIndex(menubar, advanced), BAD_MENU_INDEX);
    EXPECT_EQ(AVMenubarAcquireMenuByName(menubar, "Window"), nullptr);
    const AVMenu loose = newMenu("Loose");
    EXPECT_EQ(AVMenubarGetMenuIndex(menubar, loose), BAD_MENU_INDEX) << "not on the bar";
    EXPECT_EQ(bar(session.host()), "File() ~Advanced() Help()");
}

TEST(HostMenus, TheBarHoldsItsMenusUntilTheyAreRemoved)
{
    HostSession session;
    const AVMenubar menubar = AVAppGetMenubar();
    const AVMenu menu = newMenu("Tools");
    addItem(menu, "on-run");
    AVMenubarAddMenu(menubar, menu, APPEND_MENU);
    AVMenuRelease(menu);
    EXPECT_EQ(bar(session.host()), "File() Edit() View() Window() Help() Tools(on-run)")
        << "released by its maker, still on the bar with its items";
    EXPECT_TRUE(session.host().click("on-run"));

    // The lookup by name takes a reference of its own. It keeps the handle known after the removal
    // until the release further down gives it back; one release more then meets an unknown menu.
    AVMenuRemove(AVMenubarAcquireMenuByName(menubar, "Tools"));
    EXPECT_EQ(bar(session.host()), "File() Edit() View() Window() Help()");
    EXPECT_THROW(session.host().click("on-run"), std::invalid_argument);
    EXPECT_EQ(AVMenubarGetMenuIndex(menubar, menu), BAD_MENU_INDEX) << "the lookup still holds it";
    AVMenuRelease(menu);
    EXPECT_THAT(raiseMessage([&] { AVMenuRelease(menu); }), testing::EndsWith("Unknown menu."));
}

TEST(HostMenus, ItemsKeepTheirPlaceAndAskTheirOwnerForTheirState)
{
    HostSession session;
    const AVMenu menu = newMenu("Tools");
    addItem(menu, "on-b");
    addItem(menu, "off-c");
    // Index 0 puts on-a before the two items already there. The plain item then goes in at 2,
    // which gives on-a, on-b, plain, off-c.
    addItem(menu, "on-a", 0);
    AVMenuAddMenuItem(menu, AVMenuItemNew("-", "plain", nullptr, true, NO_SHORTCUT, 0, nullptr, gExtensionID), 2);
    AVMenubarAddMenu(AVAppGetMenubar(), menu, 0);
    // The list outlives a single test, so it is emptied before the part that is checked.
    calls.clear();
    EXPECT_EQ(bar(session.host()), "Tools(on-a on-b plain -off-c) File() Edit() View() Window() Help()");
    EXPECT_EQ(calls, (std::vector<std::string>{"ask on-a", "ask on-b", "ask off-c"}))
        << "an item without a test is enabled";

    calls.clear();
    EXPECT_TRUE(session.host().click("on-b"));
    // A click asks the item first. A disabled item gives false and does not run, whereas a name
    // that is not found throws.
    EXPECT_FALSE(session.host().click("off-c"));
    EXPECT_TRUE(session.host().click("plain")) << "runs nothing";
    EXPECT_EQ(calls, (std::vector<std::string>{"ask on-b", "run on-b", "ask off-c"}));
    EXPECT_FALSE(session.host().isEnabled("off-c"));
    EXPECT_THROW(session.host().isEnabled("on-x"), std::invalid_argument);
}

TEST(HostMenus, ItemsOfHiddenMenusCannotBeClicked)
{
    HostSession session;
    session.host().setMenubar({{"Advanced", true}});
    addItem(AVMenubarAcquireMenuByName(AVAppGetMenubar(), "Advanced"), "on-hidden");
    EXPECT_EQ(bar(session.host()), "~Advanced(on-hidden)");
    // An item of a hidden menu counts as not found, so this is an exception and not the false of a
    // disabled item.
    EXPECT_THROW(session.host().click("on-hidden"), std::invalid_argument);
}

TEST(HostMenus, MisusedMenusAndItemsAreRefused)
{
    HostSession session;
    const AVMenu first = newMenu("First");
    const AVMenuItem item = AVMenuItemNew("Item", "item", nullptr, true, NO_SHORTCUT, 0, nullptr, gExtensionID);
    // The first misuse below depends on the item already being in a menu.
    AVMenuAddMenuItem(first, item, APPEND_MENUITEM);
    const std::pair<std::function<void()>, const char*> misuses[] = {
        {[&] { AVMenuAddMenuItem(newMenu("Second"), item, 0); }, "The menu item is in a menu already."},
        {[&] { AVMenuItemNew("Sub", "sub", first, true, NO_SHORTCUT, 0, nullptr, gExtensionID); },
         "Submenus are not supported."},
        {[] { AVMenuNew(nullptr, "name", gExtensionID); }, "A menu needs a title and a name."},
        {[] { AVMenuItemNew("Title", nullptr, nullptr, true, NO_SHORTCUT, 0, nullptr, gExtensionID); },
         "A menu item needs a title and a name."},
        {[] { AVMenuNew("Title", "name", nullptr); }, "Unknown plug-in extension."},
        {[&] { AVMenuItemSetExecuteProc(item, reinterpret_cast<ASCallback>(999), nullptr); }, "Unknown callback."},
    };
    for (const auto& [misuse, text] : misuses)
        EXPECT_THAT(raiseMessage(misuse), testing::EndsWith(text));

    // The item has two holders, its menu and its maker. Releasing the menu ends one hold and the
    // next line the other, so a further release finds no item.
    AVMenuRelease(first);
    AVMenuItemRelease(item);
    EXPECT_THAT(raiseMessage([&] { AVMenuItemRelease(item); }), testing::EndsWith("Unknown menu item."))
        << "the item went with its menu and its maker's release";
}
