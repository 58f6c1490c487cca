#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toolbox::error {

// Where a report comes from: the reporting thread and the reporting function.
struct caller
{
    caller(const char* function, std::thread::id thread);

    std::thread::id thread;
    std::string function;
};

// The caller of the current function on the current thread.
#define TOOLBOX_CALLER ::toolbox::error::caller(__PRETTY_FUNCTION__, std::this_thread::get_id())

class event
{
public:
    // Bits as the couriers read them; the dispatcher passes them through unchanged.
    using type = std::uint8_t;
    static constexpr type show = 1;
    static constexpr type fatal = 2;
    static constexpr type terminating = 4;
    static constexpr type warning = 8;

    event(std::string message, std::string description, error::caller where, type bits);

    type eventType() const { return m_type; }
    const error::caller& where() const { return m_caller; }
    const std::string& message() const { return m_message; }
    const std::string& description() const { return m_description; }

private:
    type m_type;
    error::caller m_caller;
    std::string m_message;
    std::string m_description;
};

using courier = std::function<void(const event&)>;

class event_context;

// Process-wide hand-out of error events to the registered couriers.
class dispatcher
{
public:
    static dispatcher& instance();

    // Couriers are registered at start-up, before other threads report, and never removed.
    void addCourier(courier c);
    // Removes every courier, as at start-up; for tests that share one process,
    // between cases.
    void reset();
    void reportEvent(const event& e);

private:
    friend class event_context;
    dispatcher() = default;

    void openContext(event_context* context);
    void closeContext();

    std::vector<courier> m_couriers;
    std::map<std::thread::id, std::vector<event_context*>> m_contexts;
    std::mutex m_mutex;
};

// Holds back the events reported on its thread until it closes; the owner may
// read or empty them before then.
class event_context
{
public:
    event_context();
    ~event_context();

    event_context(const event_context&) = delete;
    event_context& operator=(const event_context&) = delete;

    std::vector<event>& events() { return m_events; }

private:
    friend class dispatcher;
    std::vector<event> m_events;
};

void report(const std::string& message, const std::string& description, const caller& where, int type);
void reportException(const std::exception& e, const caller& where);

// The three-line text the log couriers write for an event.
std::string eventLogText(const event& e);

} // namespace toolbox::error
