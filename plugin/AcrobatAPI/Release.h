#pragma once

#include "plugin/sdk/ASExcept.h"

namespace acrobat {

// Gives a host object back from a destructor, which must not throw: with the
// host gone, or from another thread than the host's, there is nothing left to
// give back.
template <class Call>
void releaseInDestructor(const Call& call) noexcept
{
    try {
        call();
    } catch (const ASException&) {
    }
}

} // namespace acrobat
