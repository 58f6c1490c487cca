/*
 * Waits on a second thread for either the time limit or the destructor, and interrupts the engine
 * only in the first case. The destructor joins, so the thread never outlives the members it uses.
 */
#include "PDF/Jobs/Preprocessors/ScriptWatchdog.h"

#include <QJSEngine>

namespace pdf::preprocessor {

ScriptWatchdog::ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit)
{
    m_thread = std::thread([this, &engine, limit] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_finished.wait_for(lock, limit, [this] { return m_done; }))
            engine.setInterrupted(true);
    });
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_thread.join();
}

} // namespace pdf::preprocessor
