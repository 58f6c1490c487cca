#pragma once

#include "PDF/Objects/DocumentMutex.h"

#include <chrono>
#include <memory>
#include <string>

namespace pdf {

class DocumentLock;
// Destroying or resetting the handle unlocks the mutex; an empty handle holds nothing.
using DocumentLockPtr = std::unique_ptr<DocumentLock>;

// A held document mutex. The name of the operation holding it, such as
// "FileManager::removeSourceFile()", is recorded until the handle goes, so a
// wait that lasts long can name who it waits for. Not recursive: a thread
// holding a document's lock must not acquire it again. Where lock order is
// checked (toolbox/LockRank.h), a thread that does, that holds a lock ranking
// after the document's, or that holds another document's lock, aborts, naming
// both holders. The one nesting allowed: a source's holder may lock a mark file.
class DocumentLock
{
public:
    // Blocks until the mutex is locked; a wait longer than the report delay
    // is logged once as a warning naming the waiter and the holder.
    static DocumentLockPtr acquire(DocumentMutex& mutex, std::string caller);
    // The operation that holds the mutex through a DocumentLock; empty when none does.
    static std::string holder(const std::mutex& mutex);
    // Five seconds unless changed.
    static void setReportDelay(std::chrono::milliseconds delay);

    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    // Takes over the locked mutex.
    explicit DocumentLock(DocumentMutex& mutex);

    DocumentMutex& m_mutex;
};

} // namespace pdf
