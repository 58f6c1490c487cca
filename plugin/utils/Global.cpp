#include "plugin/utils/Global.h"

#include "plugin/sdk/PICalls.h"
#include "toolbox/logger/log.h"

using toolbox::error::event;
using toolbox::logger::logstream;

namespace platform::global {
namespace {

// Below the user's application data base; "Logs" keeps the plug-in's log apart
// from the application's "logs".
constexpr char logFile[] = "Quillmoor/Folvane/Logs/application-plugin-3.txt";

logstream::entry_type entryType(event::type bits)
{
    if (!(bits & event::warning))
        return logstream::information;
    return (bits & (event::fatal | event::terminating)) ? logstream::error : logstream::warning;
}

} // namespace

void initialize()
{
    toolbox::logger::log::instance().initialize(logFile, toolbox::logger::log::applicationSupport);
    toolbox::logger::info() << "Plug-in initialization started";
    toolbox::error::dispatcher& dispatcher = toolbox::error::dispatcher::instance();
    dispatcher.addCourier(courier_log);
    dispatcher.addCourier(courier_alert);
}

void finalize()
{
}

void courier_log(const event& e)
{
    toolbox::logger::log::instance()
        .stream(entryType(e.eventType()), logstream::file | logstream::console)
        .streamMultiline(toolbox::error::eventLogText(e));
}

void courier_alert(const event& e)
{
    if (e.eventType() & event::show)
        MessageBox("Error", e.message());
}

void MessageBox(const std::string& title, const std::string& text)
{
    ::alert(title.c_str(), text.c_str());
}

} // namespace platform::global
