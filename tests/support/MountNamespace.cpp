#include "tests/support/MountNamespace.h"

#include <sched.h>
#include <sys/mount.h>

namespace folvane::test {

void enterOwnMountNamespace()
{
    static const bool entered =
        ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    (void)entered;
}

} // namespace folvane::test
