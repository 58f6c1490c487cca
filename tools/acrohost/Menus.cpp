/*
 * Makes menus and items, places them on the one menu bar and counts who holds them. A new menu or
 * item starts with one reference, its maker's; the bar adds one for each menu on it and a menu one
 * for each of its items. When a menu's last reference goes, it leaves the registry and lets go of
 * its items, which may then go too. Handles, not pointers, link bar, menus and items, so each step
 * looks its object up.
 */
#include "tools/acrohost/Menus.h"

#include <algorithm>
#include <memory>

namespace acrohost {
namespace {

// The host has one menu bar; its handle only has to differ from null.
const AVMenubar theMenubar = reinterpret_cast<AVMenubar>(1);

template <class Handle>
void insertAt(std::vector<Handle>& list, Handle handle, AVMenuIndex position)
{
    // In a list of five, position 2 inserts before the third entry, while 5 or -1 appends. The
    // sign is tested first because a negative position cast to size_t would be huge.
    const bool appends = position < 0 || static_cast<std::size_t>(position) >= list.size();
    list.insert(appends ? list.end() : list.begin() + position, handle);
}

} // namespace

Menus::Menus()
{
    for (const char* name : {"File", "Edit", "View", "Window", "Help"}) {
        const AVMenu menu = newMenu(name, name);
        addToBar(menu, APPEND_MENU);
        // The count goes from 1 to 2 in addToBar and back to 1 here, so the bar is the menu's only
        // holder.
        release(menu);
    }
}

AVMenubar Menus::menubar() const
{
    return theMenubar;
}

void Menus::checkMenubar(AVMenubar bar) const
{
    if (bar != theMenubar)
        throw Failure("Unknown menu bar.");
}

AVMenu Menus::newMenu(std::string title, std::string name)
{
    auto menu = std::make_unique<HostMenu>();
    menu->title = std::move(title);
    menu->name = std::move(name);
    return m_menus.add(std::move(menu));
}

HostMenu& Menus::menu(AVMenu menu) const
{
    return m_menus.get(menu);
}

void Menus::acquire(AVMenu menu)
{
    ++this->menu(menu).references;
}

// Each call must match one newMenu or acquire; a release too many would take the menu away from a
// holder such as the bar.
void Menus::release(AVMenu menu)
{
    if (--this->menu(menu).references > 0)
        return;
    // Taken out of the registry but kept alive by gone, so its item list can still be walked
    // below.
    const std::unique_ptr<HostMenu> gone = m_menus.take(menu);
    for (const AVMenuItem item : gone->items) {
        // Cleared before the item's release, which may destroy it. An item that someone else still
        // holds can then be added to another menu.
        this->item(item).inMenu = false;
        release(item);
    }
}

void Menus::addToBar(AVMenu menu, AVMenuIndex position)
{
    this->menu(menu);
    if (std::find(m_bar.begin(), m_bar.end(), menu) != m_bar.end())
        throw Failure("The menu is on the menu bar already.");
    insertAt(m_bar, menu, position);
    acquire(menu);
}

void Menus::removeFromBar(AVMenu menu)
{
    this->menu(menu);
    const auto onBar = std::find(m_bar.begin(), m_bar.end(), menu);
    if (onBar == m_bar.end())
        return;
    // Off the list before the release, so the bar never lists a menu that is already destroyed.
    m_bar.erase(onBar);
    release(menu);
}

AVMenu Menus::findOnBar(const std::string& name) const
{
    const auto found =
        std::find_if(m_bar.begin(), m_bar.end(), [&](AVMenu menu) { return this->menu(menu).name == name; });
    return found == m_bar.end() ? nullptr : *found;
}

AVMenuIndex Menus::indexOnBar(AVMenu menu) const
{
    if (this->menu(menu).hidden)
        return BAD_MENU_INDEX;
    const auto onBar = std::find(m_bar.begin(), m_bar.end(), menu);
    // Hidden menus to the left still count: with a hidden first menu, the second one has index 1,
    // not 0.
    return onBar == m_bar.end() ? BAD_MENU_INDEX : static_cast<AVMenuIndex>(onBar - m_bar.begin());
}

AVMenuItem Menus::newItem(std::string title, std::string name)
{
    auto item = std::make_unique<HostMenuItem>();
    item->title = std::move(title);
    item->name = std::move(name);
    return m_items.add(std::move(item));
}

HostMenuItem& Menus::item(AVMenuItem item) const
{
    return m_items.get(item);
}

void Menus::release(AVMenuItem item)
{
    if (--this->item(item).references == 0)
        m_items.take(item);
}

void Menus::addItem(AVMenu menu, AVMenuItem item, AVMenuIndex position)
{
    // Both handles are looked up before anything changes, so a failed lookup leaves the menu and
    // the item as they were.
    HostMenu& target = this->menu(menu);
    HostMenuItem& added = this->item(item);
    if (added.inMenu)
        throw Failure("The menu item is in a menu already.");
    insertAt(target.items, item, position);
    added.inMenu = true;
    ++added.references;
}

// With several items of one name, the leftmost menu wins and within it the first item. The pointer
// is good only while the item stays in the registry, so a caller that runs callbacks needs a copy.
const HostMenuItem* Menus::findShownItem(const std::string& name) const
{
    for (const AVMenu menu : m_bar) {
        const HostMenu& shown = this->menu(menu);
        if (shown.hidden)
            continue;
        for (const AVMenuItem item : shown.items) {
            if (this->item(item).name == name)
                return &this->item(item);
        }
    }
    return nullptr;
}

} // namespace acrohost
