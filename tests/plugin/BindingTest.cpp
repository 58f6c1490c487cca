#include "plugin/HostTableBinding.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

TEST(Binding, Placeholder)
{
    acrohost::test::HostSession session;
    EXPECT_NE(gCosHFT, nullptr);
}
