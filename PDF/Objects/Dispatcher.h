#pragma once

#include <QFuture>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace pdf {

// The pool every background loop of the PDF services runs on. A service raises
// the pool's maximum by one before it starts a loop, so each loop has a thread.
class Dispatcher
{
public:
    Dispatcher();
    // Stops like `stop`.
    ~Dispatcher();

    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Asks every loop to end and blocks until all have returned; the pool then
    // holds no threads.
    void stop();
    // Loops test this at the start of every pass.
    bool stopRequested() const { return m_stopRequested.load(); }

    // Gives the pool one more thread and starts the loop on it.
    QFuture<void> startLoop(std::function<void()> loop);

    QThreadPool pool;

private:
    std::atomic_bool m_stopRequested{false};
};

} // namespace pdf
