#pragma once

#include "plugin/sdk/HFT.h"
#include "tools/acrohost/Desktop.h"

#include <memory>
#include <string>
#include <vector>

namespace acrohost {

struct HostState;

// The stand-in PDF editor behind the plug-in interface. One host exists at a
// time; its table functions answer only on the thread that made it.
class Host
{
public:
    Host();
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // What a plug-in binds its tables with.
    static const void* lookupTable(const char* tableName, ASVersion version);

    // A new identity for a plug-in the host loads.
    ASExtension addExtension(const std::string& name);

    // Opens the PDF file as the user does: in a new window at the front,
    // made key, titled with the file's name. Throws what the opening threw.
    AVDoc openInWindow(const std::string& path);

    struct Window
    {
        AVDoc view;
        PDDoc document;
        std::string title;
        bool front;
        bool key;
    };
    // The viewer's windows in the order they were opened.
    std::vector<Window> windows() const;

    struct MenubarMenu
    {
        std::string name;
        bool hidden = false;
    };
    // Puts these menus of the host's own, titled with their names, on the
    // menu bar in place of every menu there.
    void setMenubar(const std::vector<MenubarMenu>& menus);

    struct MenuItemState
    {
        std::string name;
        std::string title;
        bool enabled;
    };
    struct MenuState
    {
        std::string name;
        std::string title;
        bool hidden;
        std::vector<MenuItemState> items;
    };
    // The menu bar left to right, each menu with its items in order and
    // their states as their owners answer now.
    std::vector<MenuState> menubar() const;

    // Whether the item of that name, in a menu shown on the menu bar, is
    // enabled, as its owner answers now; std::invalid_argument when there is
    // no such item.
    bool isEnabled(const std::string& itemName) const;
    // Clicks the item as the user does: runs its command when it is enabled.
    // Answers whether it ran; std::invalid_argument as isEnabled. A raise or
    // exception of the owner's callbacks reaches the caller.
    bool click(const std::string& itemName);

    // The alerts shown and the web addresses opened, in order.
    std::vector<Alert> alerts() const;
    std::vector<std::string> openedURLs() const;

private:
    std::unique_ptr<HostState> m_state;
    std::shared_ptr<Desktop> m_desktop;
};

} // namespace acrohost
