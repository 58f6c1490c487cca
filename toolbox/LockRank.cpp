/*
 * Keeps, for each thread, a list of the locks it holds and aborts the process when a blocking lock
 * would break the rank order. Such a lock goes through checkTaking first, then noteTaken once it
 * is had, and noteReleased before it is given up; a try_lock is only noted. The list belongs to
 * one thread, so none of this needs a lock of its own. A wrong order is reported the first time a
 * thread follows it, whether or not another thread is waiting.
 */
#include "toolbox/LockRank.h"

#include <cstdio>
#include <cstdlib>

namespace toolbox::lock_order {

namespace {

struct Hold
{
    LockRank rank;
    const void* lock;
    const char* holder;
};

// Plain data without a destructor: locks released while the process exits, after
// a thread's storage with destructors is gone, still find it.
struct Holds
{
    static constexpr int kMost = 64;
    Hold entries[kMost];
    int count;
};

// Zero-initialised, so a new thread starts with a count of 0.
thread_local Holds holds;

const char* rankName(LockRank rank)
{
    switch (rank) {
    case LockRank::ImpositionManager:
        return "imposition manager";
    case LockRank::ScannerQueue:
        return "scanner queue";
    case LockRank::Document:
        return "document";
    case LockRank::MarkFile:
        return "mark file";
    case LockRank::FileManager:
        return "file manager";
    case LockRank::SourceManager:
        return "source manager";
    case LockRank::ColorManager:
        return "colour manager";
    case LockRank::RasterCache:
        return "raster cache";
    case LockRank::PreviewCache:
        return "preview cache";
    case LockRank::PreviewPending:
        return "preview request";
    case LockRank::PreviewRestores:
        return "preview restore list";
    case LockRank::PreviewRange:
        return "preview range";
    case LockRank::PreviewPicture:
        return "preview picture";
    case LockRank::PreviewLoopEnd:
        return "preview loop end";
    }
    return "unranked";
}

// Written straight to the standard error: the log has a lock of its own, which
// this thread may hold.
template <typename... Values>
[[noreturn]] void violated(const char* format, Values... values)
{
    std::fprintf(stderr, "Lock order violated: ");
    std::fprintf(stderr, format, values...);
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
    std::abort();
}

} // namespace

void checkTaking(LockRank rank, const void* lock, const char* holder, bool recursive)
{
    // The whole list is searched for the lock itself before ranks are compared: with Document and
    // then MarkFile held, a recursive retake of Document returns here, though the second loop
    // would abort on it.
    for (int index = 0; index < holds.count; ++index) {
        const Hold& held = holds.entries[index];
        if (held.lock == lock) {
            if (recursive)
                return;
            violated("%s takes a %s lock that this thread already holds for %s.", holder, rankName(rank), held.holder);
        }
    }
    for (int index = 0; index < holds.count; ++index) {
        const Hold& held = holds.entries[index];
        if (held.rank >= rank)
            violated("%s takes the %s lock while this thread holds the %s lock for %s, which %s.", holder,
                     rankName(rank), rankName(held.rank), held.holder,
                     held.rank == rank ? "is of the same rank" : "ranks after it");
    }
}

void noteTaken(LockRank rank, const void* lock, const char* holder)
{
    // The 65th hold aborts rather than write past the array.
    if (holds.count == Holds::kMost)
        violated("%s takes the %s lock while this thread holds %d locks already.", holder, rankName(rank),
                 Holds::kMost);
    holds.entries[holds.count++] = Hold{rank, lock, holder};
}

void noteReleased(const void* lock)
{
    // Searched from the latest hold, and the gap closed in order, since locks may be released in
    // another order than taken: of A, B, A, releasing A leaves A, B. A lock not in the list
    // changes nothing.
    for (int index = holds.count - 1; index >= 0; --index) {
        if (holds.entries[index].lock != lock)
            continue;
        for (int next = index + 1; next < holds.count; ++next)
            holds.entries[next - 1] = holds.entries[next];
        --holds.count;
        return;
    }
}

} // namespace toolbox::lock_order
