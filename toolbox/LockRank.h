#pragma once

#include <cstdint>
#include <mutex>
#include <type_traits>

namespace toolbox {

// The ranks of the locks whose order is checked, in the order a thread may take
// them: a thread that holds a lock takes only locks of a higher rank, never two
// of one rank. The chart of every lock of the program, checked or not, is
// docs/locks.md.
enum class LockRank : std::uint8_t {
    ImpositionManager,
    ScannerQueue,
    // The documents' own mutexes, through pdf::DocumentLock, in the rank the
    // locker names: a mark file drawn while a source is held ranks after it.
    Document,
    MarkFile,
    FileManager,
    SourceManager,
    ColorManager,
    RasterCache,
    PreviewCache,
    PreviewPending,
    PreviewRestores,
    PreviewRange,
    PreviewPicture,
    PreviewLoopEnd,
};

// Whether this build checks the order: debug builds and the builds the tests run.
#ifdef FOLVANE_CHECK_LOCKS
inline constexpr bool kLockOrderChecked = true;
#else
inline constexpr bool kLockOrderChecked = false;
#endif

// The checker behind the ranked locks; they call it only where kLockOrderChecked.
// It keeps, per thread, the locks the thread holds and who holds them for.
namespace lock_order {

// Before a blocking lock: prints both holders and aborts when the thread holds
// this lock already (unless it is recursive), or a lock of this rank or after it.
void checkTaking(LockRank rank, const void* lock, const char* holder, bool recursive);
// After the lock is had; `holder` must outlive the hold.
void noteTaken(LockRank rank, const void* lock, const char* holder);
// Before the lock is given up; the thread's latest hold of it goes.
void noteReleased(const void* lock);

} // namespace lock_order

// A mutex of a rank: lock it as the mutex it wraps (std::lock_guard and the like).
template <typename Mutex>
class RankedMutex
{
public:
    // `name` names the holder in the checker's report; a literal.
    RankedMutex(LockRank rank, const char* name)
        : m_rank(rank)
        , m_name(name)
    {
    }
    RankedMutex(const RankedMutex&) = delete;
    RankedMutex& operator=(const RankedMutex&) = delete;

    void lock()
    {
        if constexpr (kLockOrderChecked)
            lock_order::checkTaking(m_rank, this, m_name, std::is_same_v<Mutex, std::recursive_mutex>);
        m_mutex.lock();
        if constexpr (kLockOrderChecked)
            lock_order::noteTaken(m_rank, this, m_name);
    }

    // Never waits, so it cannot deadlock: only noted.
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        if constexpr (kLockOrderChecked)
            lock_order::noteTaken(m_rank, this, m_name);
        return true;
    }

    void unlock()
    {
        if constexpr (kLockOrderChecked)
            lock_order::noteReleased(this);
        m_mutex.unlock();
    }

private:
    Mutex m_mutex;
    const LockRank m_rank;
    const char* const m_name;
};

} // namespace toolbox
