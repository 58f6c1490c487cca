#pragma once

#include <linux/capability.h>

namespace folvane::test {

// While it lives, the calling thread reads and searches only what the
// permission bits allow it, root too: its effective capabilities to override
// them are dropped, and given back at the end. A folder of mode 000 is then
// unreadable to this thread, as to any other user, and to the programs it
// and the threads it makes start.
class PermissionBitsApply
{
public:
    PermissionBitsApply();
    ~PermissionBitsApply();

    PermissionBitsApply(const PermissionBitsApply&) = delete;
    PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

    // False where the capabilities could not be dropped.
    bool held() const { return m_held; }

private:
    __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3] = {};
    int m_savedBits = 0;
    bool m_held = false;
};

} // namespace folvane::test
