#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

namespace pdf::preprocessor {

// Interrupts the engine's evaluation once it has run for the time limit; ending
// the watchdog first leaves the engine alone.
class ScriptWatchdog
{
public:
    ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit);
    ~ScriptWatchdog();

    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace pdf::preprocessor
