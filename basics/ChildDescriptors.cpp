#include "basics/ChildDescriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace aux {

namespace {

// Kernels before 5.11 mark no range: each descriptor the limit allows.
void markEachCloseOnExec()
{
    struct rlimit limit = {};
    const rlim_t end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 1024;
    for (rlim_t descriptor = STDERR_FILENO + 1; descriptor < end && descriptor <= 1u << 20; ++descriptor)
        ::fcntl(int(descriptor), F_SETFD, FD_CLOEXEC);
}

} // namespace

bool keepOnlyAcrossExec(std::initializer_list<int> kept)
{
    // Marked, not closed: what a start of a child needs until its exec (the
    // report of an exec that failed) keeps working.
    if (::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
        markEachCloseOnExec();
    for (const int descriptor : kept) {
        if (descriptor >= 0 && ::fcntl(descriptor, F_SETFD, 0) != 0)
            return false;
    }
    return true;
}

} // namespace aux
