/*
 * Carries error events to the log, the console and the interface, and Qt's own messages to the
 * log. The application mode decides the sinks and whether an event ends the process: in
 * command-line mode a fatal or terminating event does not return from courier_console. The
 * couriers read the mode from StartupOptions at each event.
 */
#include "application/Shell/ErrorCouriers.h"

#include "application/Shell/ProcessEnd.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Shell/RunOutcomeRecord.h"
#include "application/Shell/StartupOptions.h"

using toolbox::error::event;
using toolbox::logger::log;
using toolbox::logger::logstream;

namespace {

bool isCommandLineMode()
{
    return StartupOptions::instance().mode() == eApplicationMode::CommandLine;
}

} // namespace

logstream::entry_type eventEntryType(const event& e)
{
    const event::type bits = e.eventType();
    // Tested before the warning bit: an event both fatal and a warning is an error in command-line
    // mode, but a warning in the others.
    if (isCommandLineMode() && (bits & (event::fatal | event::terminating)))
        return logstream::error;
    return (bits & event::warning) ? logstream::warning : logstream::error;
}

void courier_log(const event& e)
{
    // In command-line mode the console is left to courier_console, which writes the bare message.
    const std::uint8_t sinks = isCommandLineMode() ? logstream::file : logstream::file | logstream::console;
    log::instance().stream(eventEntryType(e), sinks).streamMultiline(toolbox::error::eventLogText(e));
}

void courier_console(const event& e)
{
    const bool endsRun = isCommandLineMode() && (e.eventType() & (event::fatal | event::terminating));
    // The console is all a command-line run's caller sees of why it failed.
    if ((e.eventType() & event::show) || endsRun)
        log::instance().stream(eventEntryType(e), logstream::console) << e.message() << '\n';
    // Without the static destructors of exit(), which crash under threads
    // still at work (the logger among them).
    if (endsRun) {
        // The message has to be kept before the next call, after which nothing runs.
        keepRunError(QString::fromStdString(e.message()));
        endProcessAtOnce(-1);
    }
}

void courier_interface(const event& e)
{
    QtErrorHandling::instance().queueEvent(e);
}

void registerErrorCouriers()
{
    QtErrorHandling::instance();
    toolbox::error::dispatcher& dispatcher = toolbox::error::dispatcher::instance();
    // The log comes before the console courier, which may end the process.
    dispatcher.addCourier(courier_log);
    dispatcher.addCourier(courier_console);
    dispatcher.addCourier(courier_interface);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    switch (type) {
    case QtDebugMsg:
        toolbox::logger::debug() << text;
        break;
    case QtInfoMsg:
        toolbox::logger::info() << text;
        break;
    case QtWarningMsg:
        toolbox::logger::warn() << text;
        break;
    case QtCriticalMsg:
    // Qt aborts the program itself once the handler returns from a fatal message.
    case QtFatalMsg:
        toolbox::logger::error() << text;
        break;
    }
}
