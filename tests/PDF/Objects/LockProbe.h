#pragma once

#include <future>
#include <mutex>

namespace pdf::test {

// Whether another thread finds the mutex taken.
inline bool lockedElsewhere(std::mutex& mutex)
{
    return std::async(std::launch::async,
                      [&mutex] {
                          if (!mutex.try_lock())
                              return true;
                          mutex.unlock();
                          return false;
                      })
        .get();
}

} // namespace pdf::test
