#include "PDF/MuPDF/Context.h"

#include "PDF/MuPDF/EngineMessages.h"

#include <mupdf/fitz.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace mupdf {
namespace {

// Leaked on purpose, like the base context: threads may lock them during exit.
std::mutex* const mutexes = new std::mutex[FZ_LOCK_MAX];

void lockMutex(void*, int lock)
{
    mutexes[lock].lock();
}

void unlockMutex(void*, int lock)
{
    mutexes[lock].unlock();
}

// MuPDF prints to stderr by default. Called from inside MuPDF's own frames,
// so nothing may be thrown out of it.
void logMessage(void*, const char* message)
{
    try {
        reportEngineMessage(message);
    } catch (...) {
    }
}

void routeMessages(fz_context* ctx)
{
    fz_set_error_callback(ctx, logMessage, nullptr);
    fz_set_warning_callback(ctx, logMessage, nullptr);
}

fz_context* makeBaseContext()
{
    const fz_locks_context locks{nullptr, lockMutex, unlockMutex};
    fz_context* ctx = fz_new_context(nullptr, &locks, FZ_STORE_DEFAULT);
    if (!ctx)
        throw std::runtime_error("Failed to create the MuPDF context");
    routeMessages(ctx);
    return ctx;
}

fz_context* baseContext()
{
    static fz_context* const base = makeBaseContext();
    return base;
}

// A plain pointer, so it can still be read while the thread's other
// thread-local objects are destroyed, some of which may hold MuPDF objects.
thread_local fz_context* threadContext = nullptr;

// Drops the thread's clone when the thread ends. An object released after
// that makes a new clone, which is left to the end of the process.
struct ThreadContextRelease
{
    ~ThreadContextRelease() { fz_drop_context(std::exchange(threadContext, nullptr)); }
};

} // namespace

void initializeContext()
{
    baseContext();
}

fz_context* context()
{
    if (!threadContext) {
        fz_context* clone = fz_clone_context(baseContext());
        if (!clone)
            throw std::runtime_error("Failed to clone the MuPDF context");
        routeMessages(clone);
        threadContext = clone;
        thread_local ThreadContextRelease release;
    }
    return threadContext;
}

void emptyStore()
{
    fz_empty_store(context());
}

} // namespace mupdf
