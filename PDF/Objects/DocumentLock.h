#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace pdf {

class DocumentLock;
// Destroying or resetting the handle unlocks the mutex; an empty handle holds nothing.
using DocumentLockPtr = std::unique_ptr<DocumentLock>;

// A held document mutex and the name of the operation holding it, such as
// "FileManager::removeSourceFile()". Not recursive: a thread holding a
// document's lock must not acquire it again.
class DocumentLock
{
public:
    // Blocks until the mutex is locked.
    static DocumentLockPtr acquire(std::mutex& mutex, std::string caller);

    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

private:
    DocumentLock(std::mutex& mutex, std::string caller);

    std::lock_guard<std::mutex> m_lock;
    std::string m_caller;
};

} // namespace pdf
