#pragma once

#include "toolbox/LockRank.h"

#include <gtest/gtest.h>

namespace folvane::test {

// Tests of the lock order checks; skipped in a build that leaves them out.
class LockOrderChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!toolbox::kLockOrderChecked)
            GTEST_SKIP() << "this build leaves the lock order checks out";
    }
};

} // namespace folvane::test
