#pragma once

#include "toolbox/error/event.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace acrobat::test {

// Every error event reported in this test process, from any thread.
class ReportedEvents
{
public:
    // Registers its courier on first use.
    static ReportedEvents& instance();

    std::vector<toolbox::error::event> all() const;
    // Waits at most 10 s for an event with this message; false when none came.
    bool waitFor(const std::string& message);

private:
    ReportedEvents();

    mutable std::mutex m_mutex;
    std::condition_variable m_added;
    std::vector<toolbox::error::event> m_events;
};

// "<type>: <message>" per event, with the description after " | " when it differs.
std::vector<std::string> eventTexts();

} // namespace acrobat::test
