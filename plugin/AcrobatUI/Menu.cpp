/*
 * Adds a menu and its items to the host's menu bar and routes the host's callbacks to C++
 * functions. addMenuItem stores an item's functions in a record owned by the Menu and gives the
 * host their addresses as client data; runCommand and checkEnabled cast them back and call them.
 */
#include "plugin/AcrobatUI/Menu.h"

#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::ui {

// Stands in where an item has nothing to do, since addMenuItem refuses an empty function.
void commandEmpty()
{
}

bool enabledAlways()
{
    return true;
}

void runCommand(void* clientData)
{
    (*static_cast<const Command*>(clientData))();
}

ASBool checkEnabled(void* clientData)
{
    return (*static_cast<const EnabledTest*>(clientData))();
}

Menu::Menu(const std::string& name, const std::string& title, AVMenuIndex position)
    : m_menu(AVMenuNew(title.c_str(), name.c_str(), gExtensionID))
{
    AVMenubarAddMenu(AVAppGetMenubar(), m_menu, position);
}

Menu::~Menu()
{
    AVMenuRemove(m_menu);
    AVMenuRelease(m_menu);
}

void Menu::addMenuItem(const std::string& name, const std::string& title, Command command, EnabledTest enabled)
{
    // An empty function would fail inside the host's callback.
    if (!command || !enabled)
        throw std::invalid_argument("A menu item needs a command and an enabled test.");
    // The host keeps raw addresses into the record, so it has its own heap block: m_items may grow
    // and move its pointers without moving the record.
    m_items.push_back(std::make_shared<sUIItem>(sUIItem{name, title, std::move(command), std::move(enabled)}));
    sUIItem& record = *m_items.back();
    const AVMenuItem item =
        AVMenuItemNew(title.c_str(), name.c_str(), nullptr, true, NO_SHORTCUT, 0, nullptr, gExtensionID);
    // The typed variables let the compiler check the signatures, which the casts to void* below
    // would hide.
    const AVExecuteProc execute = &runCommand;
    const AVComputeEnabledProc computeEnabled = &checkEnabled;
    AVMenuItemSetExecuteProc(item, ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(execute)), &record.command);
    AVMenuItemSetComputeEnabledProc(item, ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(computeEnabled)),
                                    &record.enabled);
    AVMenuAddMenuItem(m_menu, item, APPEND_MENUITEM);
    AVMenuItemRelease(item);
}

AVMenuIndex Menu::menuIndexByName(const std::string& name)
{
    const AVMenubar menubar = AVAppGetMenubar();
    const AVMenu menu = AVMenubarAcquireMenuByName(menubar, name.c_str());
    if (!menu)
        return BAD_MENU_INDEX;
    // The lookup acquired the menu, so it is released once its index is read.
    const AVMenuIndex index = AVMenubarGetMenuIndex(menubar, menu);
    AVMenuRelease(menu);
    return index;
}

} // namespace acrobat::ui
