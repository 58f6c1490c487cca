/*
 * Collects the process's error events: a courier appends each one under a mutex and wakes waiters,
 * while readers get a copy. The courier is registered by the first call of instance(), so tests
 * call it before the events they count.
 */
#include "tests/PDF/Acrobat/ReportedEvents.h"

#include <algorithm>
#include <chrono>

namespace acrobat::test {

ReportedEvents& ReportedEvents::instance()
{
    static ReportedEvents events;
    return events;
}

ReportedEvents::ReportedEvents()
{
    toolbox::error::dispatcher::instance().addCourier([this](const toolbox::error::event& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_added.notify_all();
    });
}

std::vector<toolbox::error::event> ReportedEvents::all() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

bool ReportedEvents::waitFor(const std::string& message)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before sleeping, so an event that arrived earlier also counts, and
    // spurious wake-ups do no harm.
    return m_added.wait_for(lock, std::chrono::seconds(10), [&] {
        return std::any_of(m_events.begin(), m_events.end(),
                           [&](const toolbox::error::event& event) { return event.message() == message; });
    });
}

std::vector<std::string> eventTexts()
{
    std::vector<std::string> texts;
    for (const toolbox::error::event& event : ReportedEvents::instance().all()) {
        std::string line = std::to_string(event.eventType()) + ": " + event.message();
        if (event.description() != event.message())
            line += " | " + event.description();
        texts.push_back(line);
    }
    return texts;
}

} // namespace acrobat::test
