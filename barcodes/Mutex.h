#pragma once

#include <mutex>

namespace BarcodesLib {

// A plain, non-recursive mutex.
class Mutex
{
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock();
    void Unlock();

private:
    std::mutex m_mutex;
};

// The process-wide lock every zint call runs under; made on first use (safe
// from any thread) and never destroyed. It is not recursive: code holding it
// must not start another encoding.
Mutex* getGlobalMutex();

// Holds the global lock for its lifetime, so no return or exception leaves it held.
class GlobalLockGuard
{
public:
    GlobalLockGuard();
    ~GlobalLockGuard();
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
};

} // namespace BarcodesLib
