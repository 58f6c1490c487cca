/*
 * Passes the plug-ins' menu calls on to the host's menu model, which keeps the menu bar, menus and
 * items. This layer checks required texts, owners and callbacks, and leaves order and reference
 * counts to the model. An item is created first, then given its callbacks and added to a menu; a
 * callback is stored together with the client data meant for it.
 */
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

namespace acrohost::api {
namespace {

std::string requiredText(const char* text, const char* what)
{
    // Tested before the return, because building a std::string from a null pointer is undefined.
    if (!text)
        throw Failure(std::string("A ") + what + " needs a title and a name.");
    return text;
}

// Null clears the callback.
void setCallback(ASCallback proc, void* clientData, ASCallback& callback, void*& data)
{
    // The lookup serves as a check and comes before the assignments, so a raise from it leaves the
    // old callback and its data in place.
    if (proc)
        hostState().callbacks.get(proc);
    callback = proc;
    data = clientData;
}

} // namespace

AVMenubar AVAppGetMenubar()
{
    return hostState().menus.menubar();
}

AVMenu AVMenuNew(const char* title, const char* name, ASExtension owner)
{
    HostState& state = hostState();
    // The owner is only looked up here; it is not passed on to the new menu.
    state.extensions.get(owner);
    return state.menus.newMenu(requiredText(title, "menu"), requiredText(name, "menu"));
}

void AVMenubarAddMenu(AVMenubar menubar, AVMenu menu, AVMenuIndex position)
{
    Menus& menus = hostState().menus;
    menus.checkMenubar(menubar);
    menus.addToBar(menu, position);
}

AVMenu AVMenubarAcquireMenuByName(AVMenubar menubar, const char* name)
{
    Menus& menus = hostState().menus;
    menus.checkMenubar(menubar);
    // A null name is searched for as an empty one.
    const AVMenu menu = menus.findOnBar(name ? name : "");
    // The caller gets a reference of its own, to be given back with AVMenuRelease. When no menu
    // has the name, nothing is acquired and null is returned.
    if (menu)
        menus.acquire(menu);
    return menu;
}

AVMenuIndex AVMenubarGetMenuIndex(AVMenubar menubar, AVMenu menu)
{
    const Menus& menus = hostState().menus;
    menus.checkMenubar(menubar);
    return menus.indexOnBar(menu);
}

void AVMenuRemove(AVMenu menu)
{
    // Takes the menu off the bar; giving up a reference is the separate call AVMenuRelease.
    hostState().menus.removeFromBar(menu);
}

void AVMenuRelease(AVMenu menu)
{
    hostState().menus.release(menu);
}

// The viewer draws nothing, so an item's shortcut, flags, icon and long-menus
// setting change nothing.
AVMenuItem AVMenuItemNew(const char* title, const char* name, AVMenu submenu, ASBool, char, AVFlagBits16, AVIcon,
                         ASExtension owner)
{
    HostState& state = hostState();
    state.extensions.get(owner);
    if (submenu)
        throw Failure("Submenus are not supported.");
    return state.menus.newItem(requiredText(title, "menu item"), requiredText(name, "menu item"));
}

void AVMenuItemSetExecuteProc(AVMenuItem item, ASCallback proc, void* clientData)
{
    HostMenuItem& target = hostState().menus.item(item);
    // The helper writes through references into the item, so callback and data change together.
    setCallback(proc, clientData, target.execute, target.executeData);
}

void AVMenuItemSetComputeEnabledProc(AVMenuItem item, ASCallback proc, void* clientData)
{
    HostMenuItem& target = hostState().menus.item(item);
    setCallback(proc, clientData, target.computeEnabled, target.computeEnabledData);
}

void AVMenuAddMenuItem(AVMenu menu, AVMenuItem item, AVMenuIndex position)
{
    hostState().menus.addItem(menu, item, position);
}

void AVMenuItemRelease(AVMenuItem item)
{
    hostState().menus.release(item);
}

} // namespace acrohost::api
