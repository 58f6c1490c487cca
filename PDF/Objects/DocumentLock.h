#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace pdf {

class DocumentLock;
// Destroying or resetting the handle unlocks the mutex; an empty handle holds nothing.
using DocumentLockPtr = std::unique_ptr<DocumentLock>;

// A held document mutex. The name of the operation holding it, such as
// "FileManager::removeSourceFile()", is recorded until the handle goes, so a
// wait that lasts long can name who it waits for. Not recursive: a thread
// holding a document's lock must not acquire it again.
//
// The caller names the rank it locks a document in, by the use it makes of it:
// one file may be a job's source and, for a render of the source before it, a
// mark file at once. Where lock order is checked (toolbox/LockRank.h), a thread
// that locks a document it holds, that holds a lock ranking after the rank it
// names, or that holds another document in the same rank, aborts, naming both
// holders. The one nesting allowed: a source's holder may lock a mark file.
class DocumentLock
{
public:
    // Blocks until the mutex is locked, in the rank of the document a piece of
    // work is on: a job's source, or any file locked alone (a scan, a close).
    // A wait longer than the report delay is logged once as a warning naming
    // the waiter and the holder.
    static DocumentLockPtr acquire(std::mutex& mutex, std::string caller);
    // As `acquire`, in the rank of a mark file a sheet draws while it holds the
    // sheet's source, which ranks after the sources.
    static DocumentLockPtr acquireMarkFile(std::mutex& mutex, std::string caller);
    // The operation that holds the mutex through a DocumentLock; empty when none does.
    static std::string holder(const std::mutex& mutex);
    // Whether another thread waits for a document whose lock the calling thread holds.
    static bool wantedElsewhere();
    // Five seconds unless changed.
    static void setReportDelay(std::chrono::milliseconds delay);

    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    // Takes over the locked mutex.
    explicit DocumentLock(std::mutex& mutex);

    std::mutex& m_mutex;
};

} // namespace pdf
