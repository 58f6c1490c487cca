#pragma once

#include <functional>

namespace toolbox {

// Hands work to the main thread, whose event loop is the main dispatch queue.
class ThreadQueue
{
public:
    // Runs function on the main thread. With sync the caller waits until it
    // has run, and on the main thread it runs at once; without, the caller
    // goes on and the function runs, and is let go of, on the main thread.
    // Needs the application object, whose event loop serves the calls: a
    // sync caller waits until it does.
    void call(std::function<void()> function, bool sync) const;
};

} // namespace toolbox
