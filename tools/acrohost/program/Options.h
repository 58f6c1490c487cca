#pragma once

#include <optional>
#include <string>
#include <vector>

namespace acrohost::program {

// acrohost --plugin <file> --open <pdf>... [--invoke <item id>]
//          [--shown <folder>] [--timeout <s>]
struct Options
{
    std::string plugin;
    // The last one is the active document.
    std::vector<std::string> open;
    std::optional<std::string> invoke;
    // Where the documents the plug-in shows are saved; none saves nothing.
    std::optional<std::string> shown;
    int timeoutSeconds = 60;
};

// std::invalid_argument, telling what is wrong, for a command line that is not
// of that form.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char usage[];

} // namespace acrohost::program
