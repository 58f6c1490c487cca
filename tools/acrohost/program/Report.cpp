/*
 * Prints a report as text in a fixed order, from the plug-in's name to the documents shown; an
 * empty list prints no line.
 */
#include "tools/acrohost/program/Report.h"

#include <ostream>

namespace acrohost::program {

void print(const Report& report, std::ostream& out)
{
    out << "plugin: " << report.plugin << "\n";
    for (const Alert& alert : report.alerts)
        out << alertLine(alert) << "\n";
    for (const std::string& url : report.urls)
        out << "url: " << url << "\n";
    for (const std::string& window : report.windows)
        out << "window: \"" << window << "\"\n";
    for (const Host::MenuItemState& item : report.items)
        out << "item: " << item.name << " \"" << item.title << "\" " << (item.enabled ? "enabled" : "disabled") << "\n";
    for (const Report::Shown& shown : report.shown)
        out << "shown: " << (shown.file.empty() ? "-" : shown.file) << " \"" << shown.title << "\"\n";
    // On a timeout, run ends the process with _Exit right after printing, which flushes no
    // streams; buffered lines would be lost without this.
    out.flush();
}

} // namespace acrohost::program
