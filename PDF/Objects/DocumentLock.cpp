#include "PDF/Objects/DocumentLock.h"

#include "toolbox/LockRank.h"
#include "toolbox/logger/log.h"

#include <atomic>
#include <condition_variable>
#include <thread>
#include <unordered_map>

namespace pdf {
namespace {

using Clock = std::chrono::steady_clock;

struct Holder
{
    std::string name;
    std::thread::id thread;
};

// The holders of every document mutex locked through a DocumentLock, and how
// many threads wait for each. Leaked: pool threads may still release document
// locks during exit.
struct Holders
{
    std::mutex mutex;
    std::condition_variable released;
    std::unordered_map<const std::mutex*, Holder> holders;
    std::unordered_map<const std::mutex*, int> waiting;
};

Holders& holders()
{
    static Holders* const table = new Holders;
    return *table;
}

std::atomic<std::chrono::milliseconds::rep> reportDelay{5000};

// A mutex locked directly rather than through a DocumentLock sends no notice
// when it is released: waiters look again at least this often.
constexpr std::chrono::milliseconds kRetry{100};

void waitFor(std::mutex& mutex, const std::string& caller)
{
    Holders& table = holders();
    const Clock::time_point start = Clock::now();
    const std::chrono::milliseconds delay(reportDelay.load());
    bool reported = false;
    std::unique_lock<std::mutex> lock(table.mutex);
    ++table.waiting[&mutex];
    while (!mutex.try_lock()) {
        table.released.wait_for(lock, std::min(kRetry, delay));
        if (reported || Clock::now() - start < delay)
            continue;
        reported = true;
        const auto held = table.holders.find(&mutex);
        const std::string holder =
            held != table.holders.end() ? held->second.name : "an operation outside the document locks";
        lock.unlock();
        toolbox::logger::warn() << caller << " has waited more than " << delay.count() << " ms for a document held by "
                                << holder << ".";
        lock.lock();
    }
    if (--table.waiting[&mutex] == 0)
        table.waiting.erase(&mutex);
}

// Locks the mutex in the rank and notes this thread as its holder.
void take(std::mutex& mutex, toolbox::LockRank rank, std::string caller)
{
    if constexpr (toolbox::kLockOrderChecked)
        toolbox::lock_order::checkTaking(rank, &mutex, caller.c_str(), false);
    if (!mutex.try_lock())
        waitFor(mutex, caller);
    Holders& table = holders();
    const std::lock_guard<std::mutex> lock(table.mutex);
    Holder& holder = table.holders[&mutex];
    holder = Holder{std::move(caller), std::this_thread::get_id()};
    // The table keeps the name until this thread lets the mutex go.
    if constexpr (toolbox::kLockOrderChecked)
        toolbox::lock_order::noteTaken(rank, &mutex, holder.name.c_str());
}

} // namespace

DocumentLockPtr DocumentLock::acquire(std::mutex& mutex, std::string caller)
{
    take(mutex, toolbox::LockRank::Document, std::move(caller));
    return DocumentLockPtr(new DocumentLock(mutex));
}

DocumentLockPtr DocumentLock::acquireMarkFile(std::mutex& mutex, std::string caller)
{
    take(mutex, toolbox::LockRank::MarkFile, std::move(caller));
    return DocumentLockPtr(new DocumentLock(mutex));
}

std::string DocumentLock::holder(const std::mutex& mutex)
{
    Holders& table = holders();
    const std::lock_guard<std::mutex> lock(table.mutex);
    const auto held = table.holders.find(&mutex);
    return held != table.holders.end() ? held->second.name : std::string();
}

bool DocumentLock::wantedElsewhere()
{
    Holders& table = holders();
    const std::lock_guard<std::mutex> lock(table.mutex);
    for (const auto& waited : table.waiting) {
        const auto held = table.holders.find(waited.first);
        if (held != table.holders.end() && held->second.thread == std::this_thread::get_id())
            return true;
    }
    return false;
}

void DocumentLock::setReportDelay(std::chrono::milliseconds delay)
{
    reportDelay = delay.count();
}

DocumentLock::DocumentLock(std::mutex& mutex)
    : m_mutex(mutex)
{
}

DocumentLock::~DocumentLock()
{
    if constexpr (toolbox::kLockOrderChecked)
        toolbox::lock_order::noteReleased(&m_mutex);
    Holders& table = holders();
    {
        // Unlocked under the table's mutex, so a waiter between its failed try
        // and its wait cannot miss the notice.
        const std::lock_guard<std::mutex> lock(table.mutex);
        table.holders.erase(&m_mutex);
        m_mutex.unlock();
    }
    table.released.notify_all();
}

} // namespace pdf
