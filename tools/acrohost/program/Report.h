#pragma once

#include "tools/acrohost/Host.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace acrohost::program {

// What a run of the host shows for the plug-in, printed one line each:
//   plugin: <name>
//   alert: <title>: <text>
//   url: <address>
//   window: "<title>"
//   item: <id> "<title>" enabled|disabled
//   shown: <saved file, or "-" when not saved> "<window title>"
struct Report
{
    std::string plugin;
    std::vector<Alert> alerts;
    std::vector<std::string> urls;
    // The titles of the windows the plug-in showed, in order.
    std::vector<std::string> windows;
    // Menu items as they stood before the plug-in was unloaded.
    std::vector<Host::MenuItemState> items;
    struct Shown
    {
        std::string file;
        std::string title;
    };
    std::vector<Shown> shown;
};

void print(const Report& report, std::ostream& out);

} // namespace acrohost::program
