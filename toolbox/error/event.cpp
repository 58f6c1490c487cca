/*
 * Routes error events to the innermost event_context open on the reporting thread or, when none is
 * open, to every courier in the order they were added. The dispatcher keeps a stack of contexts
 * per thread, under a mutex; a context pushes itself when constructed and pops when destroyed,
 * then reports again what it still holds. Contexts on a thread must therefore close in the reverse
 * order of opening, on the thread that opened them.
 */
#include "toolbox/error/event.h"

namespace toolbox::error {

// A null function name becomes an empty string, since std::string must not be built from null.
caller::caller(const char* function, std::thread::id thread)
    : thread(thread)
    , function(function ? function : "")
{
}

event::event(std::string message, std::string description, error::caller where, type bits)
    : m_type(bits)
    , m_caller(std::move(where))
    , m_message(std::move(message))
    , m_description(std::move(description))
{
}

dispatcher& dispatcher::instance()
{
    static dispatcher theDispatcher;
    return theDispatcher;
}

void dispatcher::addCourier(courier c)
{
    m_couriers.push_back(std::move(c));
}

void dispatcher::reset()
{
    m_couriers.clear();
}

void dispatcher::reportEvent(const event& e)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_contexts.find(std::this_thread::get_id());
        if (it != m_contexts.end() && !it->second.empty()) {
            it->second.back()->m_events.push_back(e);
            return;
        }
    }
    // Not under the mutex: a courier may report in turn.
    for (const courier& c : m_couriers)
        c(e);
}

void dispatcher::openContext(event_context* context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contexts[std::this_thread::get_id()].push_back(context);
}

void dispatcher::closeContext()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& open = m_contexts[std::this_thread::get_id()];
    if (!open.empty())
        open.pop_back();
}

event_context::event_context()
{
    dispatcher::instance().openContext(this);
}

event_context::~event_context()
{
    dispatcher& d = dispatcher::instance();
    // Closed before the events are reported, or they would land in this same context again. They
    // now go to the next outer context, or to the couriers when this was the outermost.
    d.closeContext();
    std::vector<event> collected;
    collected.swap(m_events);
    for (const event& e : collected)
        d.reportEvent(e);
}

void report(const std::string& message, const std::string& description, const caller& where, int type)
{
    dispatcher::instance().reportEvent(event(message, description, where, static_cast<event::type>(type)));
}

void reportException(const std::exception& e, const caller& where)
{
    report(e.what(), e.what(), where, event::show | event::fatal);
}

std::string eventLogText(const event& e)
{
    std::string text = (e.eventType() & event::fatal) ? "Fatal" : "Non-fatal";
    text += " event: " + e.message();
    text += "\n - Location = " + e.where().function;
    text += "\n - Error    = " + e.description();
    return text;
}

} // namespace toolbox::error
