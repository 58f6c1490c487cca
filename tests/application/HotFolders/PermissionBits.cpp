/*
 * Takes two effective capabilities from the calling thread and returns them in the destructor. The
 * constructor saves the old sets, sets SECBIT_NOROOT, then drops; a failed step leaves m_held
 * false, and the destructor then restores nothing. Construct and destroy it on the same thread,
 * since this state is kept per thread.
 */
#include "tests/application/HotFolders/PermissionBits.h"

#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace folvane::test {
namespace {

__user_cap_header_struct thisThread()
{
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

PermissionBitsApply::PermissionBitsApply()
{
    __user_cap_header_struct header = thisThread();
    if (::syscall(SYS_capget, &header, m_saved) != 0)
        return;
    __user_cap_data_struct dropped[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        dropped[i] = m_saved[i];
    // Both numbers are below 32, hence the first element. The permitted set stays whole, which
    // lets the destructor raise them again.
    dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // A program this thread starts runs as root: without this, it would be
    // given every capability back.
    m_savedBits = ::prctl(PR_GET_SECUREBITS);
    if (m_savedBits < 0 || ::prctl(PR_SET_SECUREBITS, m_savedBits | SECBIT_NOROOT) != 0)
        return;
    header = thisThread();
    m_held = ::syscall(SYS_capset, &header, dropped) == 0;
    if (!m_held)
        ::prctl(PR_SET_SECUREBITS, m_savedBits);
}

PermissionBitsApply::~PermissionBitsApply()
{
    if (!m_held)
        return;
    __user_cap_header_struct header = thisThread();
    ::syscall(SYS_capset, &header, m_saved);
    ::prctl(PR_SET_SECUREBITS, m_savedBits);
}

} // namespace folvane::test
