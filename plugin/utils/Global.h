#pragma once

#include "toolbox/error/event.h"

#include <string>

// The plug-in's log and how it shows its error events.
namespace platform::global {

// Opens the plug-in's log, writes its first entry and registers courier_log,
// then courier_alert. Once per process.
void initialize();
// Nothing to undo: the log and the couriers stay until the process ends.
void finalize();

// Writes the event as one three-line entry to the log file and the console:
// at information level without the warning bit, even when fatal; with it, at
// error level when fatal or terminating, else at warning level.
void courier_log(const toolbox::error::event& e);
// Shows an event meant for the user as an alert titled "Error". Any thread.
void courier_alert(const toolbox::error::event& e);

// The host's alert with this title and text. Any thread.
void MessageBox(const std::string& title, const std::string& text);

} // namespace platform::global
