// Each test makes the program's application object itself, so none exists
// before the tests run.
#include "tests/support/IsolatedEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    folvane::test::IsolatedEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
