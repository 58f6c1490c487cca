/*
 * Turns the command line into Options, or throws with a message for the user. Each round of the
 * loop takes one option and the values up to the next argument starting with "--", checks the name
 * and the number of values, then stores them. Required options are checked once all arguments are
 * read.
 */
#include "tools/acrohost/program/Options.h"

#include <stdexcept>

namespace acrohost::program {

const char usage[] = "usage: acrohost --plugin <file> --open <pdf>... [--invoke <item id>] [--shown <folder>] "
                     "[--timeout <s>]";

namespace {

bool isOption(const std::string& argument)
{
    // Searching backwards from position 0 tests only the start of the text. A value can therefore
    // begin with one dash but not with two.
    return argument.rfind("--", 0) == 0;
}

// A day.
constexpr int maxSeconds = 86400;

int seconds(const std::string& text)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first character that is no digit, so "60s" gives 60 with 2 of 3 characters
    // used and is refused. Text without a number, or one too large for int, leaves value at 0 and
    // fails too.
    if (used != text.size() || value <= 0 || value > maxSeconds)
        throw std::invalid_argument("--timeout needs a whole number of seconds from 1 to " +
                                    std::to_string(maxSeconds) + ", not \"" + text + "\".");
    return value;
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t at = 0; at < arguments.size();) {
        const std::string& option = arguments[at++];
        std::vector<std::string> values;
        while (at < arguments.size() && !isOption(arguments[at]))
            values.push_back(arguments[at++]);
        const bool many = option == "--open";
        if (option != "--plugin" && option != "--open" && option != "--invoke" && option != "--shown" &&
            option != "--timeout")
            throw std::invalid_argument("Unknown option \"" + option + "\".");
        if (values.empty() || (!many && values.size() > 1))
            throw std::invalid_argument(option + (many ? " needs one value or more." : " needs one value."));
        // A repeated --open adds to the list; for the other options the last value wins.
        if (option == "--plugin")
            options.plugin = values.front();
        else if (option == "--open")
            options.open.insert(options.open.end(), values.begin(), values.end());
        else if (option == "--invoke")
            options.invoke = values.front();
        else if (option == "--shown")
            options.shown = values.front();
        else
            options.timeoutSeconds = seconds(values.front());
    }
    if (options.plugin.empty())
        throw std::invalid_argument("--plugin is required.");
    if (options.open.empty())
        throw std::invalid_argument("--open is required.");
    return options;
}

} // namespace acrohost::program
