#include "barcodes/Mutex.h"

namespace BarcodesLib {

void Mutex::Lock()
{
    m_mutex.lock();
}

void Mutex::Unlock()
{
    m_mutex.unlock();
}

Mutex* getGlobalMutex()
{
    // Never destroyed: a thread still encoding at process exit must find it.
    static Mutex* const mutex = new Mutex;
    return mutex;
}

GlobalLockGuard::GlobalLockGuard()
{
    getGlobalMutex()->Lock();
}

GlobalLockGuard::~GlobalLockGuard()
{
    getGlobalMutex()->Unlock();
}

} // namespace BarcodesLib
