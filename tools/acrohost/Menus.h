#pragma once

#include "plugin/sdk/AcroViewProcs.h"
#include "tools/acrohost/Registry.h"

#include <string>
#include <vector>

namespace acrohost {

struct HostMenuItem
{
    std::string title;
    std::string name;
    // Callbacks of the item's owner; none runs nothing and is always enabled.
    ASCallback execute = nullptr;
    void* executeData = nullptr;
    ASCallback computeEnabled = nullptr;
    void* computeEnabledData = nullptr;
    bool inMenu = false;
    int references = 1;
};

struct HostMenu
{
    std::string title;
    std::string name;
    // On the menu bar but not shown: its items cannot be clicked.
    bool hidden = false;
    std::vector<AVMenuItem> items;
    int references = 1;
};

// The host's one menu bar with the menus and items made for it, each a counted
// reference that goes with its last holder. The bar holds each of its menus,
// a menu each of its items.
class Menus
{
public:
    // The bar starts with "File", "Edit", "View", "Window" and "Help".
    Menus();

    AVMenubar menubar() const;
    // Failure for any other menu bar.
    void checkMenubar(AVMenubar bar) const;

    AVMenu newMenu(std::string title, std::string name);
    HostMenu& menu(AVMenu menu) const;
    void acquire(AVMenu menu);
    void release(AVMenu menu);

    // Inserts the menu before the one at position; at or past the end, or
    // negative, appends.
    void addToBar(AVMenu menu, AVMenuIndex position);
    // Takes the menu off the bar, which lets go of it; nothing when it is not there.
    void removeFromBar(AVMenu menu);
    // The menu of that name on the bar, shown or hidden; null when none.
    AVMenu findOnBar(const std::string& name) const;
    // BAD_MENU_INDEX for a menu that is hidden or not on the bar.
    AVMenuIndex indexOnBar(AVMenu menu) const;
    // Left to right, hidden menus included.
    const std::vector<AVMenu>& bar() const { return m_bar; }

    AVMenuItem newItem(std::string title, std::string name);
    HostMenuItem& item(AVMenuItem item) const;
    void release(AVMenuItem item);
    // Inserts as addToBar does; an item lives in one menu only.
    void addItem(AVMenu menu, AVMenuItem item, AVMenuIndex position);

    // The item of that name in a menu shown on the bar; null when none.
    const HostMenuItem* findShownItem(const std::string& name) const;

private:
    Registry<AVMenu, HostMenu> m_menus{"menu"};
    Registry<AVMenuItem, HostMenuItem> m_items{"menu item"};
    std::vector<AVMenu> m_bar;
};

} // namespace acrohost
