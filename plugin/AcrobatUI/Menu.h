#pragma once

#include "plugin/sdk/AcroViewProcs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace acrobat::ui {

using Command = std::function<void()>;
using EnabledTest = std::function<bool()>;

// One item of the plug-in's user interface. The host's callbacks of the item
// point at its two functions, so the record lives as long as its owner.
struct sUIItem
{
    std::string name;
    std::string title;
    Command command;
    EnabledTest enabled;
};

// For items that need no behaviour of their own.
void commandEmpty();
bool enabledAlways();

// The host's callbacks of an item: clientData is the item's command or its
// enabled test.
void runCommand(void* clientData);
ASBool checkEnabled(void* clientData);

// A menu of the plug-in on the host's menu bar, with its items in the order
// added. Host raises reach the caller.
class Menu
{
public:
    // Creates the menu and puts it on the menu bar at position (at or past
    // the end appends).
    Menu(const std::string& name, const std::string& title, AVMenuIndex position);
    // Takes the menu off the menu bar before letting go of it and its items:
    // once the records are gone, no click may reach them.
    virtual ~Menu();

    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Appends an item; a title of "-" makes a separator. Both functions are
    // required: std::invalid_argument without either.
    void addMenuItem(const std::string& name, const std::string& title, Command command, EnabledTest enabled);

    AVMenu rawMenu() const { return m_menu; }

    // The position of the menu of that name on the menu bar; -1 when there is
    // none or it is hidden.
    static AVMenuIndex menuIndexByName(const std::string& name);

private:
    AVMenu m_menu;
    std::vector<std::shared_ptr<sUIItem>> m_items;
};

} // namespace acrobat::ui
