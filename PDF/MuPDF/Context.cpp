#include "PDF/MuPDF/Context.h"

#include "toolbox/logger/log.h"

#include <mupdf/fitz.h>

#include <mutex>
#include <stdexcept>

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

// MuPDF prints to stderr by default; its errors reach callers as exceptions,
// and its warnings (repairs, odd syntax) are only of interest when debugging.
void logMessage(void*, const char* message)
{
    toolbox::logger::debug() << "MuPDF: " << message;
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

struct ThreadContext
{
    fz_context* ctx = nullptr;
    ~ThreadContext()
    {
        if (ctx)
            fz_drop_context(ctx);
    }
};

thread_local ThreadContext threadContext;

} // namespace

void initializeContext()
{
    baseContext();
}

fz_context* context()
{
    if (!threadContext.ctx) {
        fz_context* clone = fz_clone_context(baseContext());
        if (!clone)
            throw std::runtime_error("Failed to clone the MuPDF context");
        routeMessages(clone);
        threadContext.ctx = clone;
    }
    return threadContext.ctx;
}

void emptyStore()
{
    fz_empty_store(context());
}

} // namespace mupdf
