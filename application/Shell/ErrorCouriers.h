#pragma once

#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QString>
#include <QtGlobal>

// The log entry type of an event: a warning for a warning event, else an
// error; in command-line mode always an error when the event is fatal or ends
// the run.
toolbox::logger::logstream::entry_type eventEntryType(const toolbox::error::event& e);

// Writes every event as a three-line log entry: to the file and the console,
// in command-line mode to the file only.
void courier_log(const toolbox::error::event& e);
// Writes the message of an event shown to the user to the console. In
// command-line mode a fatal or run-ending event is written too and ends the
// process with -1.
void courier_console(const toolbox::error::event& e);
// Hands the event to the interface's error handling.
void courier_interface(const toolbox::error::event& e);

// Makes the interface's error handling on the calling (main) thread, then
// registers the log, console and interface couriers, in this order.
void registerErrorCouriers();

// Qt's own messages as log entries; debug messages are dropped.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);
