/*
 * Creates a null Cos object within a host session and checks its type.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

TEST(HostCos, Placeholder)
{
    acrohost::test::HostSession session;
    EXPECT_EQ(CosObjGetType(CosNewNull()), CosNull);
}
