#include "PDF/Objects/DocumentLock.h"

namespace pdf {

DocumentLock::DocumentLock(std::mutex& mutex, std::string caller)
    : m_lock(mutex)
    , m_caller(std::move(caller))
{
}

DocumentLockPtr DocumentLock::acquire(std::mutex& mutex, std::string caller)
{
    return DocumentLockPtr(new DocumentLock(mutex, std::move(caller)));
}

} // namespace pdf
