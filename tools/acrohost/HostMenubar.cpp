/*
 * Sets up the host's menu bar and reads and clicks its items as a user would. An item is found by
 * name in the shown menus, its owner's callback is asked whether it is enabled, and a click then
 * runs its command callback. Those callbacks are plug-in code and may change the menus, so the
 * item details are copied before any of them runs.
 */
#include "tools/acrohost/Host.h"
#include "tools/acrohost/HostState.h"

#include <stdexcept>

namespace acrohost {
namespace {

// Copies, not references: the owner's callbacks may change the menus.
HostMenuItem shownItem(const HostState& state, const std::string& name)
{
    if (const HostMenuItem* item = state.menus.findShownItem(name))
        return *item;
    throw std::invalid_argument("No menu item " + name + " on the menu bar.");
}

bool askEnabled(const HostState& state, const HostMenuItem& item)
{
    if (!item.computeEnabled)
        return true;
    const auto test = reinterpret_cast<AVComputeEnabledProc>(state.callbacks.get(item.computeEnabled).proc);
    return test(item.computeEnabledData) != 0;
}

} // namespace

void Host::setMenubar(const std::vector<MenubarMenu>& menus)
{
    Menus& bar = m_state->menus;
    // Each removal shortens the bar, so its first menu is taken until none is left.
    while (!bar.bar().empty())
        bar.removeFromBar(bar.bar().front());
    for (const MenubarMenu& wanted : menus) {
        const AVMenu menu = bar.newMenu(wanted.name, wanted.name);
        bar.menu(menu).hidden = wanted.hidden;
        bar.addToBar(menu, APPEND_MENU);
        // Gives up the reference newMenu made, leaving the bar's own: the menu then goes when it
        // is taken off the bar.
        bar.release(menu);
    }
}

std::vector<Host::MenuState> Host::menubar() const
{
    // Two passes: the first copies every menu and item without calling a plug-in, the second asks
    // the callbacks. In one pass a callback that adds or removes a menu could invalidate the lists
    // being walked.
    std::vector<std::pair<MenuState, std::vector<HostMenuItem>>> menus;
    for (const AVMenu handle : m_state->menus.bar()) {
        const HostMenu& menu = m_state->menus.menu(handle);
        std::vector<HostMenuItem> items;
        for (const AVMenuItem item : menu.items)
            items.push_back(m_state->menus.item(item));
        menus.push_back({{menu.name, menu.title, menu.hidden, {}}, std::move(items)});
    }
    std::vector<MenuState> result;
    for (auto& [menu, items] : menus) {
        for (const HostMenuItem& item : items)
            menu.items.push_back({item.name, item.title, askEnabled(*m_state, item)});
        result.push_back(std::move(menu));
    }
    return result;
}

bool Host::isEnabled(const std::string& itemName) const
{
    return askEnabled(*m_state, shownItem(*m_state, itemName));
}

bool Host::click(const std::string& itemName)
{
    // The same copy serves both calls, so the command that runs is the one found here even if the
    // enabling callback changes the menus.
    const HostMenuItem item = shownItem(*m_state, itemName);
    if (!askEnabled(*m_state, item))
        return false;
    if (item.execute)
        reinterpret_cast<AVExecuteProc>(m_state->callbacks.get(item.execute).proc)(item.executeData);
    // An enabled item without a command also counts as having run.
    return true;
}

} // namespace acrohost
